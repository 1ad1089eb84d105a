// Texts: the one font face, widths, and a texture a text where the atlas cannot take it.
#include "engine/render/painter.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/render/sdl_colour.hpp"
#include "engine/render/text_keys.hpp"

namespace hx {
namespace {

// The box around a rendered text's texels that are not clear; empty when all are.
SDL_Rect inkedBox(SDL_Surface& surface) {
  if (surface.format->BytesPerPixel != 4 || !surface.format->Amask) return {0, 0, surface.w, surface.h};
  SDL_LockSurface(&surface);
  int x0 = surface.w, x1 = -1, y0 = surface.h, y1 = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] & surface.format->Amask) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  SDL_UnlockSurface(&surface);
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

// One face serves every size: each open face holds its own copy of the font's tables (about
// 200 KB), and the screens use a dozen sizes. Re-sizing empties the face's glyph cache, so it
// happens only when letters are made, which the text cache keeps rare.
TTF_Font* Painter::font(int pxSize, bool) {
  if (!fontOk_) return nullptr;
  TTF_Font* f = fonts_.begin()->second;
  if (pxSize != fontPx_) {
    if (TTF_SetFontSize(f, pxSize) != 0) return nullptr;
    fontPx_ = pxSize;
  }
  return f;
}

float Painter::textWidth(const std::string& s, float pixelSize, bool bold) {
  if (s.empty()) return 0.0f;
  // Measured without making letters: the width is the one text() draws.
  const int px = static_cast<int>(std::lround(pixelSize));
  std::string key = textKey(px, s);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  TTF_Font* f = font(px, bold);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0.0f;
  if (widths_.size() >= 512) widths_.clear();  // texts that change (counts) must not pile up
  widths_.emplace(std::move(key), static_cast<float>(w));
  return static_cast<float>(w);
}

float Painter::shadowedText(const std::string& s, Vec2 anchor, float pixelSize, Color c, TextShadow shadow,
                            Align align, bool bold) {
  if (s.empty() || c.a <= 0.0f) return 0.0f;
  bool drawn = false;
  const float w = atlasTextAt(s, anchor, pixelSize, toSdl(c), align, bold, &shadow, drawn);
  if (drawn) return w;
  const auto off = static_cast<float>(shadow.offset);
  text(s, {anchor.x + off, anchor.y - off}, pixelSize, Color{0.0f, 0.0f, 0.0f, shadow.alpha * c.a}, align, bold);
  return text(s, anchor, pixelSize, c, align, bold);
}

float Painter::text(const std::string& s, Vec2 anchor, float pixelSize, Color c, Align align, bool bold) {
  if (s.empty() || c.a <= 0.0f) return 0.0f;
  const SDL_Color col = toSdl(c);
  bool drawn = false;
  if (const float w = atlasTextAt(s, anchor, pixelSize, col, align, bold, nullptr, drawn); drawn) return w;
  // The software renderer blends a plain texture far faster than a tinted one, so there the
  // colour is baked into the letters; a GPU tints for free.
  const SDL_Color tint = software_ ? SDL_Color{col.r, col.g, col.b, 255} : SDL_Color{255, 255, 255, 255};
  Glyphs* g = glyphs(s, static_cast<int>(std::lround(pixelSize)), bold, tint);
  if (!g) return 0.0f;
  if (measuring_) return static_cast<float>(g->w);
  flush();
  if (software_)
    SDL_SetTextureColorMod(g->texture, 255, 255, 255);
  else
    SDL_SetTextureColorMod(g->texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(g->texture, col.a);
  SDL_SetTextureBlendMode(g->texture, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  const Vec2 p = toPixels(anchor);
  float x = p.x - static_cast<float>(g->w) * 0.5f;
  if (align == Align::Left) x = p.x;
  if (align == Align::Right) x = p.x - static_cast<float>(g->w);
  if (g->inked.w > 0) {
    // Clear texels blend to nothing, and a large text's box is mostly clear: copy only its letters.
    SDL_FRect dst{x + static_cast<float>(g->inked.x), p.y - static_cast<float>(g->h) * 0.5f + static_cast<float>(g->inked.y),
                  static_cast<float>(g->inked.w), static_cast<float>(g->inked.h)};
    if (turned_) {
      dst.x = 2.0f * p.x - dst.x - dst.w;
      dst.y = 2.0f * p.y - dst.y - dst.h;
      SDL_RenderCopyExF(renderer_, g->texture, &g->inked, &dst, 0.0, nullptr,
                        static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
    } else {
      SDL_RenderCopyF(renderer_, g->texture, &g->inked, &dst);
    }
    const float x0 = std::max(dst.x, 0.0f), x1 = std::min(dst.x + dst.w, static_cast<float>(width_));
    const float y0 = std::max(dst.y, 0.0f), y1 = std::min(dst.y + dst.h, static_cast<float>(height_));
    if (x1 > x0 && y1 > y0) countArea(static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0), true, true);
  }
  ++stats_.texts;
  return static_cast<float>(g->w);
}

Painter::Glyphs* Painter::glyphs(const std::string& s, int pxSize, bool bold, SDL_Color tint) {
  std::string key = std::to_string(pxSize);
  key += '\x1f';
  key += std::to_string((tint.r << 16) | (tint.g << 8) | tint.b);
  key += '\x1f';
  key += s;
  if (auto it = text_.find(key); it != text_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* f = font(pxSize, bold);
  if (!f) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{tint.r, tint.g, tint.b, 255});
  if (!surface) return nullptr;
  Glyphs g;
  g.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  g.w = surface->w;
  g.h = surface->h;
  g.inked = inkedBox(*surface);
  g.lastUsed = frame_;
  SDL_FreeSurface(surface);
  if (!g.texture) return nullptr;
  SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
  textBytes_ += static_cast<std::size_t>(g.w) * static_cast<std::size_t>(g.h) * 4u;
  return &text_.emplace(key, g).first->second;
}

// Texts change (scores, timers), so their textures are a cache: those unused for ten seconds go,
// and over the budget the least recently used go first, never one drawn in the frame before.
void Painter::evictText() {
  constexpr unsigned long kStale = 600;
  auto drop = [this](auto it) {
    textBytes_ -= static_cast<std::size_t>(it->second.w) * static_cast<std::size_t>(it->second.h) * 4u;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    return text_.erase(it);
  };
  for (auto it = text_.begin(); it != text_.end();) it = frame_ - it->second.lastUsed > kStale ? drop(it) : std::next(it);
  if (textBytes_ <= kTextBudget) return;
  std::vector<std::pair<unsigned long, std::string>> byAge;
  byAge.reserve(text_.size());
  for (const auto& [key, g] : text_)
    if (g.lastUsed + 1 < frame_) byAge.emplace_back(g.lastUsed, key);
  std::sort(byAge.begin(), byAge.end());
  for (const auto& [used, key] : byAge) {
    if (textBytes_ <= kTextBudget * 3 / 4) break;
    drop(text_.find(key));
  }
}

}  // namespace hx
