#include "engine/render/round_mask.hpp"

namespace hx {

void quarterRingTexels(float inner, float outer, int size, std::vector<Uint32>& out) {
  constexpr Uint32 kClear = 0x00FFFFFFu, kInked = 0xFFFFFFFFu;
  out.assign(static_cast<std::size_t>(size > 0 ? size : 0) * static_cast<std::size_t>(size > 0 ? size : 0), kClear);
  const double in2 = static_cast<double>(inner) * inner, out2 = static_cast<double>(outer) * outer;
  for (int j = 0; j < size; ++j) {
    const double dy = j + 0.5;
    for (int i = 0; i < size; ++i) {
      const double dx = i + 0.5;
      const double d2 = dx * dx + dy * dy;
      if (d2 >= in2 && d2 < out2) out[static_cast<std::size_t>(j) * static_cast<std::size_t>(size) + static_cast<std::size_t>(i)] = kInked;
    }
  }
}

}  // namespace hx
