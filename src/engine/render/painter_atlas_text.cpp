// Texts' letters in the atlas, drawn as one quad each.
#include "engine/render/painter.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <string>

#include "engine/render/sdl_colour.hpp"
#include "engine/render/text_keys.hpp"

namespace hx {

float Painter::atlasTextAt(const std::string& s, Vec2 anchor, float pixelSize, SDL_Color col, Align align, bool bold,
                           const TextShadow* shadow, bool& drawn) {
  drawn = false;
  if (!atlas_) return 0.0f;
  float k = 1.0f;
  const AtlasText* t = settledText(s, static_cast<int>(std::lround(pixelSize)), bold, k, shadow);
  if (!t) return 0.0f;
  drawn = true;
  if (measuring_) return static_cast<float>(t->w);
  const Vec2 p = toPixels(anchor);
  const float w = static_cast<float>(t->w) * k;
  float x = p.x - w * 0.5f;
  if (align == Align::Left) x = p.x;
  if (align == Align::Right) x = p.x - w;
  const float y = p.y - static_cast<float>(t->h) * k * 0.5f;
  if (t->where.w > 0) {
    atlasBatch(additive_ ? Blend::Add : Blend::Normal);
    const PackedRect& r = t->where;
    float qx = x + static_cast<float>(t->offsetX) * k, qy = y + static_cast<float>(t->offsetY) * k;
    if (scale_ == 1.0f) {
      // Letters on whole pixels, read texel for pixel (see setView).
      qx = std::round(qx);
      qy = std::round(qy);
    }
    const float qw = static_cast<float>(r.w) * k, qh = static_cast<float>(r.h) * k;
    float u0 = static_cast<float>(r.x) / kAtlasWidth, v0 = static_cast<float>(r.y) / kAtlasHeight;
    float u1 = static_cast<float>(r.x + r.w) / kAtlasWidth, v1 = static_cast<float>(r.y + r.h) / kAtlasHeight;
    if (turned_) {
      // Half a turn round the anchor: the box mirrored through it, its letters read from the far side.
      qx = 2.0f * p.x - qx - qw;
      qy = 2.0f * p.y - qy - qh;
      std::swap(u0, u1);
      std::swap(v0, v1);
    }
    const SDL_Vertex a{{qx, qy}, col, {u0, v0}}, b{{qx + qw, qy}, col, {u1, v0}};
    const SDL_Vertex d{{qx + qw, qy + qh}, col, {u1, v1}}, e{{qx, qy + qh}, col, {u0, v1}};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
  }
  ++stats_.texts;
  return w;
}

const Painter::AtlasText* Painter::settledText(const std::string& s, int px, bool bold, float& scale,
                                               const TextShadow* shadow) {
  scale = 1.0f;
  if (measuring_) return atlasText(s, px, bold, shadow);
  const std::string id = textId(s, shadow);
  std::string key = textKey(px, id);
  if (auto it = atlasTexts_.find(key); it != atlasTexts_.end()) {
    textsDrawn_.insert(std::move(key));
    return &it->second;
  }
  // A text that grows or shrinks (a score that pops) is new at every size: made again each frame
  // its letters would fill the atlas within a second and empty it, masks and all.
  if (!textsDrawnBefore_.contains(key)) {
    if (auto size = textSizes_.find(id); size != textSizes_.end() && size->second != px && size->second > 0) {
      if (auto it = atlasTexts_.find(textKey(size->second, id)); it != atlasTexts_.end()) {
        textsDrawn_.insert(std::move(key));
        scale = static_cast<float>(px) / static_cast<float>(size->second);
        return &it->second;
      }
    }
  }
  textsDrawn_.insert(key);
  const AtlasText* t = atlasText(s, px, bold, shadow);
  if (t) textSizes_[id] = px;
  return t;
}

const Painter::AtlasText* Painter::atlasText(const std::string& s, int pxSize, bool bold, const TextShadow* shadow) {
  std::string key = textKey(pxSize, textId(s, shadow));
  if (auto it = atlasTexts_.find(key); it != atlasTexts_.end()) return &it->second;
  TTF_Font* f = font(pxSize, bold);
  if (!f) return nullptr;
  OwnedSurface surface(TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255}));
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!surface) return nullptr;
  const int w = surface->w, h = surface->h;
  // A shadow reaches past the letters' box, right and down.
  const int d = shadow ? std::max(0, shadow->offset) : 0;
  const int cw = w + d, ch = h + d;
  SDL_LockSurface(surface.get());
  auto letter = [&](int x, int y) -> Uint32 {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
  };
  // White letters over a black shadow, straight alpha: tinted, the white takes the text's colour
  // and the black stays black.
  auto shaded = [&](int x, int y) -> Uint32 {
    const float aL = static_cast<float>(letter(x, y) >> 24) / 255.0f;
    const float aS = shadow->alpha * static_cast<float>(letter(x - d, y - d) >> 24) / 255.0f;
    const float a = aL + aS * (1.0f - aL);
    if (a <= 0.0f) return 0;
    const auto grey = static_cast<Uint32>(std::lround(aL / a * 255.0f));
    return (static_cast<Uint32>(std::lround(a * 255.0f)) << 24) | (grey << 16) | (grey << 8) | grey;
  };
  auto texel = [&](int x, int y) {
    // Outside the letters the atlas repeats their edge, as a texture of their own would.
    x = std::clamp(x, 0, cw - 1);
    y = std::clamp(y, 0, ch - 1);
    return shadow ? shaded(x, y) : letter(x, y);
  };
  // Clear texels blend to nothing: only the box around the letters, one clear texel wider, is drawn.
  int x0 = cw, x1 = -1, y0 = ch, y1 = -1;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x)
      if ((texel(x, y) >> 24) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  AtlasText entry;
  entry.w = w;
  entry.h = h;
  if (x1 >= x0) {
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(cw, x1 + 2);
    y1 = std::min(ch, y1 + 2);
    // And a border of one texel more, so filtering at the quad's edge reads what the texture would.
    const int pw = x1 - x0 + 2, ph = y1 - y0 + 2;
    auto place = packer_.place(pw, ph);
    if (!place && pw <= kAtlasWidth && ph <= kAtlasHeight) {
      ++stats_.atlasResets;
      resetAtlas();
      place = packer_.place(pw, ph);
    }
    if (!place) {
      SDL_UnlockSurface(surface.get());
      return nullptr;
    }
    upload_.resize(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) upload_[static_cast<std::size_t>(y * pw + x)] = texel(x0 - 1 + x, y0 - 1 + y);
    const SDL_Rect r{place->x, place->y, pw, ph};
    if (SDL_UpdateTexture(atlas_, &r, upload_.data(), pw * 4) != 0) {
      SDL_UnlockSurface(surface.get());
      return nullptr;
    }
    entry.where = {place->x + 1, place->y + 1, x1 - x0, y1 - y0};
    entry.offsetX = x0;
    entry.offsetY = y0;
  }
  SDL_UnlockSurface(surface.get());
  return &atlasTexts_.emplace(key, entry).first->second;
}

}  // namespace hx
