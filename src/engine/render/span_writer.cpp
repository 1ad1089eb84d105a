#include "engine/render/span_writer.hpp"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hx {
namespace {

// x / 255 rounded down, exact for every product of two bytes: SDL blends with that division.
constexpr unsigned div255(unsigned x) noexcept { return (x + 1u + (x >> 8)) >> 8; }

// One colour ready to be written: what SDL writes for it, byte by byte.
struct Ink {
  Uint32 opaque = 0;  // the pixel a plain fill writes
  Uint32 add = 0;     // the colour times its alpha, with the alpha itself in the alpha byte
  unsigned inva = 0;  // 255 minus the alpha: what is kept of the pixel under it
  Uint32 keep = 0;    // bytes that are written; a format without alpha gets zero in its top byte
};

Uint32 blendPixel(Uint32 d, const Ink& ink) noexcept {
  Uint32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const unsigned byte = div255(ink.inva * ((d >> shift) & 0xFFu)) + ((ink.add >> shift) & 0xFFu);
    out |= static_cast<Uint32>(byte) << shift;
  }
  return out & ink.keep;
}

Uint32 addPixel(Uint32 d, const Ink& ink) noexcept {
  Uint32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const unsigned byte = std::min(255u, ((d >> shift) & 0xFFu) + ((ink.add >> shift) & 0xFFu));
    out |= static_cast<Uint32>(byte) << shift;
  }
  return out & ink.keep;
}

void fillRow(Uint32* p, int n, const Ink& ink) noexcept {
  int i = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi32(static_cast<int>(ink.opaque));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
#endif
  for (; i < n; ++i) p[i] = ink.opaque;
}

void blendRow(Uint32* p, int n, const Ink& ink) noexcept {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi16(1);
  const __m128i inva = _mm_set1_epi16(static_cast<short>(ink.inva));
  const __m128i add = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(ink.add)), zero);
  const __m128i keep = _mm_set1_epi32(static_cast<int>(ink.keep));
  auto half = [&](__m128i d16) {
    const __m128i x = _mm_mullo_epi16(d16, inva);
    const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    return _mm_add_epi16(q, add);
  };
  for (; i + 4 <= n; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(p + i);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i lo = half(_mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(at, _mm_and_si128(_mm_packus_epi16(lo, hi), keep));
  }
#endif
  for (; i < n; ++i) p[i] = blendPixel(p[i], ink);
}

void addRow(Uint32* p, int n, const Ink& ink) noexcept {
  int i = 0;
#if defined(__SSE2__)
  const __m128i add = _mm_set1_epi32(static_cast<int>(ink.add));
  const __m128i keep = _mm_set1_epi32(static_cast<int>(ink.keep));
  for (; i + 4 <= n; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(p + i);
    _mm_storeu_si128(at, _mm_and_si128(_mm_adds_epu8(_mm_loadu_si128(at), add), keep));
  }
#endif
  for (; i < n; ++i) p[i] = addPixel(p[i], ink);
}

}  // namespace

bool spanTargetFits(const SDL_Surface& surface) noexcept {
  const SDL_PixelFormat* f = surface.format;
  if (!f || !surface.pixels || SDL_MUSTLOCK(&surface) || f->BytesPerPixel != 4) return false;
  if (surface.pitch % 4 != 0) return false;
  // The two layouts SDL fills and blends with the arithmetic below.
  return f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu &&
         (f->Amask == 0xFF000000u || f->Amask == 0u);
}

std::optional<SpanTarget> findSpanTarget(SDL_Renderer* renderer, SDL_Surface* own) noexcept {
  if (!renderer || SDL_GetRenderTarget(renderer)) return std::nullopt;
  float sx = 0.0f, sy = 0.0f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (!(sx > 0.0f && sy > 0.0f)) return std::nullopt;
  SDL_Surface* surface = own;
  if (!surface) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    surface = window ? SDL_GetWindowSurface(window) : nullptr;
  }
  if (!surface || !spanTargetFits(*surface)) return std::nullopt;
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  SpanTarget t;
  t.surface = surface;
  if (sx != 1.0f || sy != 1.0f) {
    // A scaled renderer keeps its viewport and clip in its output's pixels and tells them in its
    // own, rounded: rows go straight only onto the whole output, unclipped.
    int lw = 0, lh = 0, ow = 0, oh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    if (lw != 0 || lh != 0 || SDL_RenderIsClipEnabled(renderer) || SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0)
      return std::nullopt;
    if (view.x != 0 || view.y != 0 || view.w != static_cast<int>(ow / static_cast<double>(sx)) ||
        view.h != static_cast<int>(oh / static_cast<double>(sy)))
      return std::nullopt;
    t.sx = sx;
    t.sy = sy;
    t.clip = {0, 0, ow, oh};
    return t;
  }
  t.dx = view.x;
  t.dy = view.y;
  t.clip = view;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    clip.x += view.x;
    clip.y += view.y;
    if (!SDL_IntersectRect(&view, &clip, &t.clip)) t.clip = {};
  }
  return t;
}

bool writeSpans(const SpanTarget& target, const SDL_Rect* rects, std::size_t count, SDL_Color c,
                SDL_BlendMode mode) noexcept {
  if (!target.surface) return false;
  SDL_Surface& surface = *target.surface;
  const SDL_Rect& clip = target.clip;
  const int dx = target.dx, dy = target.dy;
  if (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD) return false;
  const bool alpha = surface.format->Amask != 0;
  Ink ink;
  ink.keep = alpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
  ink.opaque = SDL_MapRGBA(surface.format, c.r, c.g, c.b, c.a);
  // Blending and adding take the colour times its alpha, as SDL does before its loops.
  const unsigned a = c.a;
  ink.add = (div255(c.r * a) << 16) | (div255(c.g * a) << 8) | div255(c.b * a);
  if (mode == SDL_BLENDMODE_BLEND) ink.add |= (alpha ? a : 0u) << 24;
  ink.inva = 255u - a;
  const int cx0 = std::max(0, clip.x), cy0 = std::max(0, clip.y);
  const int cx1 = std::min(surface.w, clip.x + clip.w), cy1 = std::min(surface.h, clip.y + clip.h);
  if (cx1 <= cx0 || cy1 <= cy0) return true;
  auto* base = static_cast<Uint8*>(surface.pixels);
  // Rows land all over a frame larger than the caches: asking a few rows ahead for the memory
  // under them hides part of the wait.
  constexpr std::size_t kAhead = 4;
  for (std::size_t k = 0; k < count; ++k) {
    if (k + kAhead < count) {
      const SDL_Rect& next = rects[k + kAhead];
      const int py = std::clamp(static_cast<int>(static_cast<float>(next.y) * target.sy) + dy, 0, surface.h - 1);
      const int px = std::clamp(static_cast<int>(static_cast<float>(next.x) * target.sx) + dx, 0, surface.w - 1);
      __builtin_prefetch(base + static_cast<std::ptrdiff_t>(py) * surface.pitch + px * 4, 1);
    }
    SDL_Rect r = rects[k];
    if (target.sx != 1.0f || target.sy != 1.0f) {
      // As the renderer scales a rectangle: corner and size each scaled and cut to whole pixels,
      // never thinner than one.
      const float fx = static_cast<float>(r.x) * target.sx, fy = static_cast<float>(r.y) * target.sy;
      const float fw = static_cast<float>(r.w) * target.sx, fh = static_cast<float>(r.h) * target.sy;
      r = {static_cast<int>(fx), static_cast<int>(fy), std::max(static_cast<int>(fw), 1), std::max(static_cast<int>(fh), 1)};
    }
    const int x0 = std::max(cx0, r.x + dx), x1 = std::min(cx1, r.x + dx + r.w);
    const int y0 = std::max(cy0, r.y + dy), y1 = std::min(cy1, r.y + dy + r.h);
    if (x1 <= x0 || y1 <= y0) continue;
    for (int y = y0; y < y1; ++y) {
      Uint32* row = reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * surface.pitch) + x0;
      if (mode == SDL_BLENDMODE_NONE)
        fillRow(row, x1 - x0, ink);
      else if (mode == SDL_BLENDMODE_BLEND)
        blendRow(row, x1 - x0, ink);
      else
        addRow(row, x1 - x0, ink);
    }
  }
  return true;
}

}  // namespace hx
