// Discs, rings and rounded rectangles from quarter masks in the atlas.
#include "engine/render/painter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/round_mask.hpp"

namespace hx {

const PackedRect* Painter::quarterMask(float inner, float outer) {
  // Larger shapes stay triangles: their slivers are few beside their area.
  constexpr float kLargest = 256.0f;
  if (!atlas_ || !(outer >= 2.0f && outer <= kLargest) || !(inner >= 0.0f && inner < outer)) return nullptr;
  const MaskKey key{static_cast<int>(std::lround(inner * 16.0f)), static_cast<int>(std::lround(outer * 16.0f))};
  if (auto it = masks_.find(key); it != masks_.end()) return &it->second;
  wanted_.insert(key);
  if (!wantedBefore_.contains(key)) return nullptr;
  const float in = static_cast<float>(key.inner) / 16.0f, out = static_cast<float>(key.outer) / 16.0f;
  // Wide enough for the band around a ring's quarter (see pushQuarterBand), which reaches
  // 1/cos 15 degrees past the outer radius.
  const int size = static_cast<int>(std::ceil(out * 1.0353f));
  int cell = 0;
  const auto place = maskCell(size, cell);
  if (!place) return nullptr;
  // Made the cell's size: every texel past the quarter lies beyond its outer radius, so clear.
  quarterRingTexels(in, out, cell, upload_);
  if (!uploadCell(*place, cell)) return nullptr;
  return &masks_.emplace(key, PackedRect{place->x, place->y, size, size}).first->second;
}

// A quarter mask with its corner at the output pixel (cx, cy), running `sx` and `sy` (each +1 or -1) away.
void Painter::pushQuarter(float cx, float cy, const PackedRect& m, float sx, float sy, float outer, SDL_Color col) {
  const float k = 1.0f / scale_;
  const float size = std::min(static_cast<float>(m.w), std::ceil(outer));
  const float x0 = cx * k, y0 = cy * k, x1 = (cx + sx * size) * k, y1 = (cy + sy * size) * k;
  const float u0 = static_cast<float>(m.x) / kAtlasWidth, v0 = static_cast<float>(m.y) / kAtlasHeight;
  const float u1 = (static_cast<float>(m.x) + size) / kAtlasWidth, v1 = (static_cast<float>(m.y) + size) / kAtlasHeight;
  const SDL_Vertex a{{x0, y0}, col, {u0, v0}}, b{{x1, y0}, col, {u1, v0}};
  const SDL_Vertex d{{x1, y1}, col, {u1, v1}}, e{{x0, y1}, col, {u0, v1}};
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// The quarter's box less the corner of it within `hollow` of the centre, cut along chords
// inside that circle: those texels are clear, so what is drawn looks the same.
void Painter::pushQuarterHollow(float cx, float cy, const PackedRect& m, float sx, float sy, float hollow) {
  const float k = 1.0f / scale_;
  const float size = static_cast<float>(m.w);
  constexpr float kCos[4] = {1.0f, 0.8660254f, 0.5f, 0.0f};
  const SDL_Color white{255, 255, 255, 255};
  auto vertex = [&](float dx, float dy) {
    return SDL_Vertex{{(cx + sx * dx) * k, (cy + sy * dy) * k},
                      white,
                      {(static_cast<float>(m.x) + dx) / kAtlasWidth, (static_cast<float>(m.y) + dy) / kAtlasHeight}};
  };
  SDL_Vertex in[4];
  for (int i = 0; i < 4; ++i) in[i] = vertex(hollow * kCos[i], hollow * kCos[3 - i]);
  const SDL_Vertex side = vertex(size, 0.0f), corner = vertex(size, size), top = vertex(0.0f, size);
  vertices_.insert(vertices_.end(), {side, in[0], in[1], side, in[1], corner, corner, in[1], in[2], corner, in[2], top,
                                     top, in[2], in[3]});
}

// Only the band of a ring's quarter, not its box: three quads between chords inside the inner
// circle and sides outside the outer one. A large ring's box is mostly its empty middle.
void Painter::pushQuarterBand(float cx, float cy, const PackedRect& m, float sx, float sy, float inner, float outer,
                              SDL_Color col) {
  const float k = 1.0f / scale_;
  const float reach = outer / std::cos(toRadians(15.0f));
  // The axis points exactly on the axes: the renderer refuses the whole batch for a texture
  // coordinate the slightest bit below zero.
  constexpr float kCos[4] = {1.0f, 0.8660254f, 0.5f, 0.0f};
  auto vertex = [&](float radius, int step) {
    const float dx = radius * kCos[step], dy = radius * kCos[3 - step];
    return SDL_Vertex{{(cx + sx * dx) * k, (cy + sy * dy) * k},
                      col,
                      {(static_cast<float>(m.x) + dx) / kAtlasWidth, (static_cast<float>(m.y) + dy) / kAtlasHeight}};
  };
  for (int i = 0; i < 3; ++i) {
    const SDL_Vertex i0 = vertex(inner, i), o0 = vertex(reach, i), o1 = vertex(reach, i + 1), i1 = vertex(inner, i + 1);
    vertices_.insert(vertices_.end(), {i0, o0, o1, i0, o1, i1});
  }
}

// A rectangle in output pixels, from the white texel.
void Painter::pushWhiteRect(float x0, float y0, float x1, float y1, SDL_Color col) {
  if (!(x1 > x0 && y1 > y0)) return;
  const float k = 1.0f / scale_;
  const SDL_FPoint uv = whiteUv();
  const SDL_Vertex a{{x0 * k, y0 * k}, col, uv}, b{{x1 * k, y0 * k}, col, uv};
  const SDL_Vertex d{{x1 * k, y1 * k}, col, uv}, e{{x0 * k, y1 * k}, col, uv};
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// A disc or a whole ring about a pixel corner: the centre moves at most half an output pixel.
bool Painter::maskedRing(Vec2 center, float inner, float outer, SDL_Color col) {
  if (software_ || !atlas_) return false;
  const Vec2 p = toPixels(center);
  const float cx = std::round(p.x * scale_), cy = std::round(p.y * scale_);
  const float reach = outer * scale_;
  if (cx + reach < 0.0f || cy + reach < 0.0f || cx - reach > static_cast<float>(width_) * scale_ ||
      cy - reach > static_cast<float>(height_) * scale_)
    return true;
  const PackedRect* m = quarterMask(inner * scale_, reach);
  if (!m) return false;
  atlasBatch(additive_ ? Blend::Add : Blend::Normal);
  // A disc or a small ring is drawn whole; a ring with a large middle as its band, whose extra
  // triangles cost less than sampling the middle.
  const float in = inner * scale_;
  const bool band = in >= 40.0f;
  for (const auto& [sx, sy] : {std::pair{1.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}}) {
    if (band)
      pushQuarterBand(cx, cy, *m, sx, sy, in, reach, col);
    else
      pushQuarter(cx, cy, *m, sx, sy, reach, col);
  }
  return true;
}

// A rounded rectangle filled (`width` 0) or outlined: its corners from a quarter mask about
// corner centres kept on pixel corners, its straight parts as rectangles.
bool Painter::maskedRoundRect(Vec2 center, Vec2 half, float radius, float width, SDL_Color col) {
  if (software_ || !atlas_ || !(half.x > 0.0f && half.y > 0.0f)) return false;
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const float w = width * 0.5f;
  // Square corners, or an outline wider than its corners' curve: the outline's inside is not round.
  if (radius * scale_ < 2.0f || w > radius || (width > 0.0f && (half.x <= w || half.y <= w))) return false;
  // A large fill costs more sampled from a texture than its corners' slivers cost as triangles.
  constexpr float kLargestFill = 240.0f * 240.0f;
  if (width <= 0.0f && 4.0f * half.x * half.y * scale_ * scale_ > kLargestFill) return false;
  const PackedRect* m = quarterMask((radius - w) * scale_ * (width > 0.0f ? 1.0f : 0.0f), (radius + w) * scale_);
  if (!m || !whiteTexel()) return false;
  const Vec2 p = toPixels(center);
  const float left = std::round((p.x - half.x + radius) * scale_), right = std::round((p.x + half.x - radius) * scale_);
  const float top = std::round((p.y - half.y + radius) * scale_), bottom = std::round((p.y + half.y - radius) * scale_);
  const float ro = (radius + w) * scale_;
  const float ri = width > 0.0f ? (radius - w) * scale_ : 0.0f;
  atlasBatch(additive_ ? Blend::Add : Blend::Normal);
  if (width > 0.0f) {
    pushWhiteRect(left, top - ro, right, top - ri, col);
    pushWhiteRect(left, bottom + ri, right, bottom + ro, col);
    pushWhiteRect(left - ro, top, left - ri, bottom, col);
    pushWhiteRect(right + ri, top, right + ro, bottom, col);
  } else {
    pushWhiteRect(left, top - ro, right, bottom + ro, col);
    pushWhiteRect(left - ro, top, left, bottom, col);
    pushWhiteRect(right, top, right + ro, bottom, col);
  }
  pushQuarter(right, bottom, *m, 1.0f, 1.0f, ro, col);
  pushQuarter(left, bottom, *m, -1.0f, 1.0f, ro, col);
  pushQuarter(right, top, *m, 1.0f, -1.0f, ro, col);
  pushQuarter(left, top, *m, -1.0f, -1.0f, ro, col);
  return true;
}

}  // namespace hx
