// The painter's frame: batches of triangles, their blending, and sending them.
#include "engine/render/painter.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/render/clipped_area.hpp"
#include "engine/render/icon_raster.hpp"

namespace hx {

Painter::Painter(SDL_Renderer* renderer, std::string fontPath, bool triangles)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
  // Known before the font: shapes draw the same way with or without text.
  SDL_RendererInfo info{};
  if (!triangles && SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  vertices_.reserve(4096);
  if (!software_) makeAtlas();
  if (fontPath_.empty()) return;
  // Each painter holds its own count on the font library: one closing must not pull it from
  // under another's fonts.
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "painter: text disabled: %s\n", TTF_GetError());
    return;
  }
  ttfHeld_ = true;
  TTF_Font* probe = TTF_OpenFont(fontPath_.c_str(), 32);
  if (!probe) {
    std::fprintf(stderr, "painter: cannot open font %s: %s\n", fontPath_.c_str(), TTF_GetError());
    return;
  }
  fonts_[32] = probe;
  fontOk_ = true;
}

void Painter::setView(const CanvasView& view) {
  flush();
  origin_ = view.scaledOrigin();
  scale_ = view.scale > 0.0f ? view.scale : 1.0f;
  // At one output pixel per canvas pixel every quad from the atlas lies on whole pixels, and
  // reading the nearest texel costs a software rasteriser far less than filtering four; any
  // other scale filters, so letters shrink or grow smoothly.
  if (atlas_) SDL_SetTextureScaleMode(atlas_, scale_ == 1.0f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const Vec2 size = view.scaledOutput();
  width_ = std::max(1, static_cast<int>(std::ceil(size.x)));
  height_ = std::max(1, static_cast<int>(std::ceil(size.y)));
  rowMin_.resize(static_cast<std::size_t>(height_));
  rowMax_.resize(static_cast<std::size_t>(height_));
}

Painter::~Painter() {
  if (atlas_) SDL_DestroyTexture(atlas_);
  for (auto& [key, g] : text_)
    if (g.texture) SDL_DestroyTexture(g.texture);
  for (auto& [px, f] : fonts_) TTF_CloseFont(f);
  if (ttfHeld_) TTF_Quit();
}

void Painter::beginFrame() {
  if (measuring_) return;
  ++frame_;
  std::swap(wanted_, wantedBefore_);
  wanted_.clear();
  std::swap(composedWanted_, composedWantedBefore_);
  composedWanted_.clear();
  std::swap(iconsWanted_, iconsWantedBefore_);
  iconsWanted_.clear();
  std::swap(textsDrawn_, textsDrawnBefore_);
  textsDrawn_.clear();
  if (textBytes_ > kTextBudget || frame_ % 60 == 0) evictText();
}

void Painter::setAdditive(bool on) {
  if (on == additive_) return;
  flush();
  additive_ = on;
}

// Opaque shapes large enough to matter go in batches without blending: the rasteriser then
// writes their pixels without reading what lies under them. Small opaque shapes join
// whatever batch is open, since blending an opaque colour looks the same and a switch costs a batch.
void Painter::shapeBlend(SDL_Color col, float area) {
  constexpr float kLargeArea = 64.0f * 64.0f;
  // A small shape among letters and masks (an icon on a button) joins their batch through the
  // atlas's white texel instead of splitting it.
  if (batchTextured_ && !vertices_.empty() && area < kLargeArea &&
      batchBlend_ == (additive_ ? Blend::Add : Blend::Normal) && whiteTexel()) {
    solidUv_ = whiteUv();
    return;
  }
  solidUv_ = {0.0f, 0.0f};
  Blend want = Blend::Normal;
  if (additive_)
    want = Blend::Add;
  else if (col.a == 255)
    want = area >= kLargeArea || vertices_.empty() || batchTextured_ ? Blend::None : batchBlend_;
  flushSpans();
  if (!vertices_.empty() && (want != batchBlend_ || batchTextured_)) flush();
  batchBlend_ = want;
  batchTextured_ = false;
}

void Painter::atlasBatch(Blend blend) {
  flushSpans();
  if (!vertices_.empty() && (blend != batchBlend_ || !batchTextured_)) flush();
  batchBlend_ = blend;
  batchTextured_ = true;
}

void Painter::flush() {
  if (measuring_) return;
  flushSpans();
  if (vertices_.empty()) return;
  const SDL_BlendMode mode = batchBlend_ == Blend::Add    ? SDL_BLENDMODE_ADD
                             : batchBlend_ == Blend::None ? SDL_BLENDMODE_NONE
                                                          : SDL_BLENDMODE_BLEND;
  // A textured batch blends as its texture says, an untextured one as the renderer does.
  SDL_Texture* texture = batchTextured_ ? atlas_ : nullptr;
  if (texture)
    SDL_SetTextureBlendMode(texture, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  stats_.vertices += static_cast<long long>(vertices_.size());
  stats_.triangles += static_cast<long long>(vertices_.size() / 3);
  ++stats_.batches;
  double area = 0.0;
  const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3)
    area += clippedArea(vertices_[i].position, vertices_[i + 1].position, vertices_[i + 2].position, w, h);
  countArea(area, batchBlend_ != Blend::None, texture != nullptr);
  vertices_.clear();
}

void Painter::countArea(double area, bool blended, bool textured) {
  // In output pixels: the renderer scales what it is given by the view's scale.
  area *= static_cast<double>(scale_) * static_cast<double>(scale_);
  (blended ? stats_.blendedPixels : stats_.opaquePixels) += area;
  if (textured) stats_.texturedPixels += area;
}

// Triangles go to the renderer in one batch; in software every shape is drawn as rows instead.
void Painter::pushTriangle(Vec2 a, Vec2 b, Vec2 c, SDL_Color col) {
  const SDL_FPoint pa = px(a), pb = px(b), pc = px(c);
  const float minX = std::min({pa.x, pb.x, pc.x}), maxX = std::max({pa.x, pb.x, pc.x});
  const float minY = std::min({pa.y, pb.y, pc.y}), maxY = std::max({pa.y, pb.y, pc.y});
  if (maxX < 0.0f || maxY < 0.0f || minX > static_cast<float>(width_) || minY > static_cast<float>(height_)) return;
  vertices_.push_back({pa, col, solidUv_});
  vertices_.push_back({pb, col, solidUv_});
  vertices_.push_back({pc, col, solidUv_});
}

// A band between two outlines of equal length, as quads of neighbouring points: no overlaps
// (a translucent band would show them) and no notches at the corners.
void Painter::pushStrip(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, SDL_Color col, bool closed) {
  const std::size_t n = std::min(outer.size(), inner.size());
  if (n < 2) return;
  const std::size_t quads = closed ? n : n - 1;
  for (std::size_t i = 0; i < quads; ++i) {
    const std::size_t j = (i + 1) % n;
    pushTriangle(inner[i], outer[i], outer[j], col);
    pushTriangle(inner[i], outer[j], inner[j], col);
  }
}

}  // namespace hx
