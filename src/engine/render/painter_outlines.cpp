// Outlines drawn in layers, composed once into the atlas where they can be.
#include "engine/render/painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/round_mask.hpp"
#include "engine/render/sdl_colour.hpp"

namespace hx {

void Painter::outlinedRoundRect(Vec2 center, Vec2 half, float radius, std::span<const OutlineLayer> layers) {
  if (measuring_) return;
  if (composedOutline(center, half, radius, layers, false)) return;
  for (const auto& layer : layers) {
    if (layer.width > 0.0f)
      strokeRoundRect(center, half, radius, layer.width, layer.color);
    else
      fillRoundRect(center, half, radius, layer.color);
  }
}

void Painter::outlinedDisc(Vec2 center, float radius, std::span<const OutlineLayer> layers) {
  if (measuring_) return;
  if (composedOutline(center, {radius, radius}, radius, layers, true)) return;
  for (const auto& layer : layers) {
    if (layer.width > 0.0f)
      fillRing(center, radius - layer.width * 0.5f, radius + layer.width * 0.5f, layer.color);
    else
      fillCircle(center, radius, layer.color);
  }
}

// The layers of a rounded rectangle or a disc from one composed quarter: four corners, the
// straight parts from the quarter's edge row and column stretched, and the inside, where only
// the fill lies, from one texel (or untextured, when large).
bool Painter::composedOutline(Vec2 center, Vec2 half, float radius, std::span<const OutlineLayer> layers, bool disc) {
  // One layer is drawn as cheaply on its own.
  if (software_ || !atlas_ || additive_ || layers.size() < 2 || layers.size() > kMostLayers) return false;
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  if (radius * scale_ < 2.0f) return false;
  ComposedKey key;
  key.radius = static_cast<int>(std::lround(radius * scale_ * 16.0f));
  key.count = layers.size();
  std::size_t fills = 0;
  SDL_Color fill{};
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const float w = layers[i].width;
    // A band wider than the corner's curve is not round inside, and one that reaches the middle
    // would show in the stretched parts.
    if (w < 0.0f || w * 0.5f > radius - 1.0f / scale_ || (w > 0.0f && (half.x <= w * 0.5f || half.y <= w * 0.5f)))
      return false;
    const SDL_Color c = toSdl(layers[i].color);
    key.width[i] = static_cast<int>(std::lround(w * scale_ * 16.0f));
    key.rgba[i] = packRgba(c);
    if (w == 0.0f && c.a > 0) {
      ++fills;
      fill = c;
    }
  }
  constexpr float kLargest = 256.0f;
  float reach = radius;
  for (const auto& layer : layers) reach = std::max(reach, radius + layer.width * 0.5f);
  if (reach * scale_ > kLargest) return false;
  const PackedRect* m = composedMask(key);
  if (!m) return false;
  const Vec2 p = toPixels(center);
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  if (disc) {
    left = right = std::round(p.x * scale_);
    top = bottom = std::round(p.y * scale_);
  } else {
    left = std::round((p.x - half.x + radius) * scale_);
    right = std::round((p.x + half.x - radius) * scale_);
    top = std::round((p.y - half.y + radius) * scale_);
    bottom = std::round((p.y + half.y - radius) * scale_);
  }
  const float size = static_cast<float>(m->w);
  const SDL_Color white{255, 255, 255, 255};
  // Without a fill an outline's middle is clear, and for a large one that is most of its box:
  // the parts reach in only to a pixel short of the innermost band.
  float hollow = 0.0f;
  if (fills == 0) {
    float inner = radius;
    for (const auto& layer : layers)
      if (layer.width > 0.0f) inner = std::min(inner, radius - layer.width * 0.5f);
    hollow = std::max(0.0f, std::floor(inner * scale_) - (scale_ == 1.0f ? 1.0f : 2.0f));
  }
  // A large inside goes first, untextured: sampling costs a software rasteriser more per pixel.
  constexpr float kLargeInside = 240.0f * 240.0f;
  const float insideArea = (right - left) * (bottom - top) / (scale_ * scale_);
  const bool plainInside = fills == 1 && insideArea > kLargeInside;
  if (plainInside) {
    shapeBlend(fill, insideArea);
    const float k = 1.0f / scale_;
    const SDL_Vertex a{{left * k, top * k}, fill, solidUv_}, b{{right * k, top * k}, fill, solidUv_};
    const SDL_Vertex d{{right * k, bottom * k}, fill, solidUv_}, e{{left * k, bottom * k}, fill, solidUv_};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
  }
  atlasBatch(Blend::Normal);
  // The stretched parts read the quarter's first column and row. Filtered, they read exactly
  // the texel's middle; read texel for pixel, across the texel, which any rasteriser maps alike.
  const float mx = static_cast<float>(m->x), my = static_cast<float>(m->y);
  const float e0 = scale_ == 1.0f ? 0.0f : 0.5f, e1 = scale_ == 1.0f ? 1.0f : 0.5f;
  const float h = hollow;
  pushAtlasQuad(left, top - size, right, top - h, mx + e0, my + size, mx + e1, my + h, white);
  pushAtlasQuad(left, bottom + h, right, bottom + size, mx + e0, my + h, mx + e1, my + size, white);
  pushAtlasQuad(left - size, top, left - h, bottom, mx + size, my + e0, mx + h, my + e1, white);
  pushAtlasQuad(right + h, top, right + size, bottom, mx + h, my + e0, mx + size, my + e1, white);
  if (fills > 0 && !plainInside) pushAtlasQuad(left, top, right, bottom, mx + e0, my + e0, mx + e1, my + e1, white);
  // A corner's clear middle is left out only where it saves more pixels than three triangles cost.
  constexpr float kHollowCorner = 56.0f;
  for (const auto& [cx, cy, sx, sy] : {std::array{right, bottom, 1.0f, 1.0f}, std::array{left, bottom, -1.0f, 1.0f},
                                       std::array{right, top, 1.0f, -1.0f}, std::array{left, top, -1.0f, -1.0f}}) {
    if (h >= kHollowCorner)
      pushQuarterHollow(cx, cy, *m, sx, sy, h);
    else
      pushQuarter(cx, cy, *m, sx, sy, size, white);
  }
  return true;
}

std::size_t Painter::ComposedKeyHash::operator()(const ComposedKey& k) const noexcept {
  std::size_t h = std::hash<int>{}(k.radius) ^ (k.count << 20);
  for (std::size_t i = 0; i < k.count; ++i) {
    h = h * 1000003u ^ std::hash<int>{}(k.width[i]);
    h = h * 1000003u ^ std::hash<Uint32>{}(k.rgba[i]);
  }
  return h;
}

const PackedRect* Painter::composedMask(const ComposedKey& key) {
  if (auto it = composed_.find(key); it != composed_.end()) return &it->second;
  // Like masks, made only for an outline drawn alike two frames running: a button that pulses
  // keeps its layers instead of filling the atlas.
  composedWanted_.insert(key);
  if (!composedWantedBefore_.contains(key)) return nullptr;
  const float radius = static_cast<float>(key.radius) / 16.0f;
  std::array<MaskBand, kMostLayers> bands{};
  float reach = radius;
  for (std::size_t i = 0; i < key.count; ++i) {
    const float w = static_cast<float>(key.width[i]) / 32.0f;
    bands[i] = {w > 0.0f ? radius - w : 0.0f, radius + w, unpackRgba(key.rgba[i])};
    reach = std::max(reach, radius + w);
  }
  const int size = static_cast<int>(std::ceil(reach));
  int cell = 0;
  const auto place = maskCell(size, cell);
  if (!place) return nullptr;
  quarterBandsTexels(std::span<const MaskBand>(bands.data(), key.count), cell, upload_);
  if (!uploadCell(*place, cell)) return nullptr;
  return &composed_.emplace(key, PackedRect{place->x, place->y, size, size}).first->second;
}

}  // namespace hx
