/*
 * Tests pixel centres by squared distance from the quarter's corner, so no square root is taken,
 * and rewrites the caller's vector in full on each call.
 */
#include "engine/render/round_mask.hpp"

#include <algorithm>
#include <cmath>

namespace hx {

void quarterRingTexels(float inner, float outer, int size, std::vector<Uint32>& out) {
  // Both values share white colour bits, so filtering or tinting between them varies only the
  // coverage.
  constexpr Uint32 kClear = 0x00FFFFFFu, kInked = 0xFFFFFFFFu;
  out.assign(static_cast<std::size_t>(size > 0 ? size : 0) * static_cast<std::size_t>(size > 0 ? size : 0), kClear);
  const double in2 = static_cast<double>(inner) * inner, out2 = static_cast<double>(outer) * outer;
  for (int j = 0; j < size; ++j) {
    const double dy = j + 0.5;
    for (int i = 0; i < size; ++i) {
      const double dx = i + 0.5;
      const double d2 = dx * dx + dy * dy;
      // With inner 0 and outer 2, texel (1, 0) has d2 2.5 and is inked; (1, 1) has 4.5 and stays
      // clear.
      if (d2 >= in2 && d2 < out2) out[static_cast<std::size_t>(j) * static_cast<std::size_t>(size) + static_cast<std::size_t>(i)] = kInked;
    }
  }
}

void quarterBandsTexels(std::span<const MaskBand> bands, int size, std::vector<Uint32>& out) {
  const std::size_t n = static_cast<std::size_t>(size > 0 ? size : 0);
  out.assign(n * n, 0u);
  for (std::size_t j = 0; j < n; ++j) {
    const double dy = static_cast<double>(j) + 0.5;
    for (std::size_t i = 0; i < n; ++i) {
      const double dx = static_cast<double>(i) + 0.5;
      const double d2 = dx * dx + dy * dy;
      // "Over", premultiplied, then back to straight alpha.
      double r = 0.0, g = 0.0, b = 0.0, a = 0.0;
      for (const MaskBand& band : bands) {
        const double in = band.inner, o = band.outer;
        if (d2 < in * in || d2 >= o * o || band.color.a == 0) continue;
        const double k = band.color.a / 255.0;
        r = r * (1.0 - k) + band.color.r / 255.0 * k;
        g = g * (1.0 - k) + band.color.g / 255.0 * k;
        b = b * (1.0 - k) + band.color.b / 255.0 * k;
        // Two bands of alpha 128 give 0.502, then 0.752, stored as 192.
        a = a * (1.0 - k) + k;
      }
      // Skipping here avoids dividing by zero below; the texel keeps the 0 from assign.
      if (a <= 0.0) continue;
      // Clamping keeps a quotient rounded past 1 from spilling into the neighbouring channel's
      // bits.
      auto ch = [](double v) { return static_cast<Uint32>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
      out[j * n + i] = ch(a) << 24 | ch(r / a) << 16 | ch(g / a) << 8 | ch(b / a);
    }
  }
}

}  // namespace hx
