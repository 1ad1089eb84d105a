#include "engine/render/painter.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/canvas.hpp"
#include "engine/render/round_mask.hpp"
#include "engine/render/span_writer.hpp"

namespace hx {
namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const noexcept { SDL_FreeSurface(s); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

SDL_Color toSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// A colour as one key word, and back.
Uint32 packRgba(SDL_Color c) {
  return static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 | static_cast<Uint32>(c.b) << 8 | c.a;
}
SDL_Color unpackRgba(Uint32 v) {
  return {static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v)};
}

// A text at one pixel size, as the caches know it.
std::string textKey(int px, const std::string& s) {
  std::string key = std::to_string(px);
  key += '\x1f';
  key += s;
  return key;
}

// What a text is known by in the atlas: with a shadow, its letters are other texels.
std::string textId(const std::string& s, const Painter::TextShadow* shadow) {
  if (!shadow) return s;
  std::string id = s;
  id += '\x1e';
  id += std::to_string(shadow->offset);
  id += ',';
  id += std::to_string(std::lround(shadow->alpha * 255.0f));
  return id;
}

constexpr int kArc = 6;

void roundRectPoints(Vec2 c, Vec2 h, float r, std::vector<Vec2>& pts) {
  r = std::clamp(r, 0.0f, std::min(h.x, h.y));
  pts.clear();
  const Vec2 corners[4] = {{c.x + h.x - r, c.y + h.y - r}, {c.x - h.x + r, c.y + h.y - r},
                           {c.x - h.x + r, c.y - h.y + r}, {c.x + h.x - r, c.y - h.y + r}};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= kArc; ++i) {
      const float a = toRadians(90.0f * static_cast<float>(k) + 90.0f * static_cast<float>(i) / kArc);
      pts.push_back({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)});
    }
  }
}

std::vector<Vec2> roundRectPoints(Vec2 c, Vec2 h, float r) {
  std::vector<Vec2> pts;
  roundRectPoints(c, h, r, pts);
  return pts;
}

// Sides for an arc of `degrees` at `radius` pixels, so no side strays more than a third of a pixel
// from the true curve: small circles need far fewer than large ones.
int arcSegments(float radius, float degrees, int least, int most) {
  constexpr float kTolerance = 0.33f;
  const float step = 2.0f * std::acos(std::max(0.0f, 1.0f - kTolerance / std::max(radius, kTolerance)));
  const int n = static_cast<int>(std::ceil(toRadians(degrees) / std::max(step, 1e-3f)));
  return std::clamp(n, least, most);
}

float boxArea(const std::vector<Vec2>& pts) {
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (Vec2 q : pts) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0);
}

// Every turn the same way (straight runs and repeated points allowed).
bool convex(const std::vector<Vec2>& pts) {
  const std::size_t n = pts.size();
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n], c = pts[(i + 2) % n];
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (std::fabs(cross) < 1e-4f) continue;
    const int s = cross > 0.0f ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

}  // namespace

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

void Painter::icon(IconId which, Vec2 center, float size, Color c) {
  if (!iconArt_ || which.none()) return;
  if (measuring_ || atlasIcon(which, center, size, c)) return;
  iconArt_(*this, which, center, size, c);
}

// A software painter over a small surface, where icons are drawn for the atlas.
struct Painter::IconRaster {
  static constexpr int kSide = 256;
  OwnedSurface surface{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{
      surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, [](SDL_Renderer* r) {
        if (r) SDL_DestroyRenderer(r);
      }};
  std::unique_ptr<Painter> painter = renderer ? std::make_unique<Painter>(renderer.get(), std::string{}) : nullptr;
};

std::size_t Painter::IconKeyHash::operator()(const IconKey& k) const noexcept {
  std::size_t h = std::hash<int>{}(k.id);
  h = h * 1000003u ^ std::hash<int>{}(k.size);
  h = h * 1000003u ^ std::hash<Uint32>{}(k.rgba);
  return h * 1000003u ^ std::hash<int>{}(k.fx * 4 + k.fy);
}

bool Painter::atlasIcon(IconId which, Vec2 center, float size, Color c) {
  // Drawn where one texel is one pixel, and blended normally: elsewhere the icon stays shapes.
  if (software_ || !atlas_ || additive_ || scale_ != 1.0f || !(size > 0.0f && size <= 150.0f)) return false;
  const Vec2 p = toPixels(center);
  const float ix = std::floor(p.x), iy = std::floor(p.y);
  const SDL_Color col = toSdl(c);
  const IconKey key{which.value, static_cast<int>(std::lround(size * 16.0f)), packRgba(col),
                    static_cast<int>((p.x - ix) * 4.0f), static_cast<int>((p.y - iy) * 4.0f)};
  auto it = icons_.find(key);
  if (it == icons_.end()) {
    iconsWanted_.insert(key);
    if (!iconsWantedBefore_.contains(key)) return false;
    if (!iconRaster_) iconRaster_ = std::make_unique<IconRaster>();
    if (!iconRaster_->painter) return false;
    // The icon about the middle of the surface, its centre as far into its pixel as on screen.
    constexpr int kSide = IconRaster::kSide;
    SDL_Surface* surf = iconRaster_->surface.get();
    SDL_FillRect(surf, nullptr, 0);
    Painter& raster = *iconRaster_->painter;
    CanvasView view;
    view.output = {static_cast<float>(kSide), static_cast<float>(kSide)};
    view.origin = {kSide * 0.5f, kSide * 0.5f};
    raster.setView(view);
    raster.setSurface(surf);
    raster.beginFrame();
    const float fx = static_cast<float>(key.fx) * 0.25f + 0.125f, fy = static_cast<float>(key.fy) * 0.25f + 0.125f;
    iconArt_(raster, which, {fx, -fy}, size, c);
    raster.flush();
    SDL_RenderFlush(iconRaster_->renderer.get());
    // Only the inked part goes up, in straight alpha as the atlas is blended.
    int x0 = kSide, y0 = kSide, x1 = -1, y1 = -1;
    const auto* px = static_cast<const Uint32*>(surf->pixels);
    const int pitch = surf->pitch / 4;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if (px[y * pitch + x] >> 24) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    AtlasIcon made;
    if (x1 >= x0) {
      const int w = x1 - x0 + 1, h = y1 - y0 + 1;
      int cell = 0;
      const auto place = maskCell(std::max(w, h), cell);
      if (!place) return false;
      upload_.assign(static_cast<std::size_t>(cell) * static_cast<std::size_t>(cell), 0u);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const Uint32 v = px[(y0 + y) * pitch + x0 + x];
          const Uint32 a = v >> 24;
          if (a == 0) continue;
          auto straight = [a](Uint32 ch) { return std::min<Uint32>(255u, (ch * 255u + a / 2u) / a); };
          upload_[static_cast<std::size_t>(y) * static_cast<std::size_t>(cell) + static_cast<std::size_t>(x)] =
              a << 24 | straight((v >> 16) & 0xFF) << 16 | straight((v >> 8) & 0xFF) << 8 | straight(v & 0xFF);
        }
      if (!uploadCell(*place, cell)) return false;
      made = {PackedRect{place->x, place->y, w, h}, x0 - kSide / 2, y0 - kSide / 2};
    }
    it = icons_.emplace(key, made).first;
  }
  const AtlasIcon& icon = it->second;
  if (icon.where.w <= 0) return true;
  atlasBatch(Blend::Normal);
  const float qx = ix + static_cast<float>(icon.offsetX), qy = iy + static_cast<float>(icon.offsetY);
  const float mx = static_cast<float>(icon.where.x), my = static_cast<float>(icon.where.y);
  pushAtlasQuad(qx, qy, qx + static_cast<float>(icon.where.w), qy + static_cast<float>(icon.where.h), mx, my,
                mx + static_cast<float>(icon.where.w), my + static_cast<float>(icon.where.h), SDL_Color{255, 255, 255, 255});
  return true;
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

// One texture for all letters: texts that follow each other go to the renderer in one call, and
// their memory is the atlas's whatever the texts. Shapes stay untextured: sampling costs a
// software rasteriser (llvmpipe) far more per pixel than a plain colour.
// Without it (no texture that size), texts fall back to a texture each.
void Painter::makeAtlas() {
  atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasWidth, kAtlasHeight);
  if (!atlas_) return;
  SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeNearest);
  atlasBytes_ = static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight * 4u;
}

void Painter::resetAtlas() {
  // Batches not yet sent still point at the old places.
  if (batchTextured_) flush();
  atlasTexts_.clear();
  textSizes_.clear();
  masks_.clear();
  composed_.clear();
  icons_.clear();
  maskTexels_ = 0;
  white_.reset();
  packer_.reset();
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
  ++stats_.batches;
  (batchBlend_ == Blend::None ? stats_.opaquePixels : stats_.blendedPixels) += batchPixels_;
  if (texture) stats_.texturedPixels += batchPixels_;
  batchPixels_ = 0.0;
  vertices_.clear();
}

void Painter::flushSpans() {
  if (spans_.empty()) return;
  const SDL_Color col = spanColor_;
  const SDL_BlendMode mode = additive_ ? SDL_BLENDMODE_ADD : (col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Straight into the pixels where that writes what the renderer would, after what it has queued:
  // its fill goes through a command queue and a blend loop per pixel.
  const std::optional<SpanTarget> target = software_ ? findSpanTarget(renderer_, surface_) : std::nullopt;
  if (!target || SDL_RenderFlush(renderer_) != 0 || !writeSpans(*target, spans_.data(), spans_.size(), col, mode)) {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
  }
  stats_.rows += static_cast<long long>(spans_.size());
  ++stats_.batches;
  spans_.clear();
}

// Triangles go to the renderer in one batch; in software every shape is drawn as rows instead.
void Painter::pushTriangle(Vec2 a, Vec2 b, Vec2 c, SDL_Color col) {
  const SDL_FPoint pa = px(a), pb = px(b), pc = px(c);
  const float minX = std::min({pa.x, pb.x, pc.x}), maxX = std::max({pa.x, pb.x, pc.x});
  const float minY = std::min({pa.y, pb.y, pc.y}), maxY = std::max({pa.y, pb.y, pc.y});
  if (maxX < 0.0f || maxY < 0.0f || minX > static_cast<float>(width_) || minY > static_cast<float>(height_)) return;
  batchPixels_ += std::fabs((pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y)) * 0.5;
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

// A row under an identical row above it makes that one taller: straight-sided shapes become few rectangles.
void Painter::pushRow(int x0, int x1, int y) {
  if (!spans_.empty()) {
    SDL_Rect& last = spans_.back();
    if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == y) {
      ++last.h;
      return;
    }
  }
  spans_.push_back({x0, y, x1 - x0, 1});
}

// Rows of one colour go to the renderer together; only one of the two batches is ever pending.
void Painter::beginSpans(SDL_Color col) {
  if (!vertices_.empty()) {
    flush();
  } else if (col.r != spanColor_.r || col.g != spanColor_.g || col.b != spanColor_.b || col.a != spanColor_.a) {
    flushSpans();
  }
  spanColor_ = col;
}

void Painter::fillSpans(const std::vector<Vec2>& points, SDL_Color col) {
  // Convex shapes as rows of pixels: the software renderer fills and blends rows far faster
  // than it rasterises triangles. Each edge writes the rows it crosses, so a row costs O(1).
  const std::size_t n = points.size();
  if (n < 3) return;
  float minY = 1e9f, maxY = -1e9f;
  pixels_.clear();
  for (Vec2 q : points) {
    pixels_.push_back(px(q));
    minY = std::min(minY, pixels_.back().y);
    maxY = std::max(maxY, pixels_.back().y);
  }
  const int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(maxY - 0.5f)));
  if (y1 < y0) return;
  for (int y = y0; y <= y1; ++y) {
    rowMin_[static_cast<std::size_t>(y)] = 1e9f;
    rowMax_[static_cast<std::size_t>(y)] = -1e9f;
  }
  for (std::size_t i = 0; i < n; ++i) {
    SDL_FPoint a = pixels_[i];
    SDL_FPoint b = pixels_[(i + 1) % n];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    // Rows whose centre lies in [a.y, b.y).
    const int from = std::max(y0, static_cast<int>(std::ceil(a.y - 0.5f)));
    const int to = std::min(y1, static_cast<int>(std::ceil(b.y - 0.5f)) - 1);
    const float slope = (b.x - a.x) / (b.y - a.y);
    for (int y = from; y <= to; ++y) {
      const float x = a.x + (static_cast<float>(y) + 0.5f - a.y) * slope;
      auto& lo = rowMin_[static_cast<std::size_t>(y)];
      auto& hi = rowMax_[static_cast<std::size_t>(y)];
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
  }
  beginSpans(col);
  for (int y = y0; y <= y1; ++y) {
    const float xl = rowMin_[static_cast<std::size_t>(y)];
    const float xr = rowMax_[static_cast<std::size_t>(y)];
    if (xr < xl) continue;
    const int x0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(xr - 0.5f)));
    if (x1 > x0) pushRow(x0, x1, y);
  }
}

void Painter::fillPolygon(const std::vector<Vec2>& points, Color c) {
  if (measuring_) return;
  if (points.size() < 3 || c.a <= 0.0f) return;
  const SDL_Color col = toSdl(c);
  if (software_) {
    fillSpans(points, col);
    return;
  }
  shapeBlend(col, boxArea(points));
  const std::size_t n = points.size();
  // A shape that is not convex keeps the fan about its first point, right for any shape whose
  // corners all see that point.
  if (n <= 4 || !convex(points)) {
    for (std::size_t i = 1; i + 1 < n; ++i) pushTriangle(points[0], points[i], points[i + 1], col);
    return;
  }
  // A fan from one corner is all slivers as long as the shape, which a rasteriser walks for
  // nothing: one large triangle across the middle, then each arc halved, covers the same pixels.
  const std::size_t a = n / 3, b = 2 * n / 3;
  pushTriangle(points[0], points[a], points[b], col);
  auto arc = [&](auto& self, std::size_t i, std::size_t j) -> void {
    if (j - i < 2) return;
    const std::size_t m = (i + j) / 2;
    pushTriangle(points[i], points[m], points[j % n], col);
    self(self, i, m);
    self(self, m, j);
  };
  arc(arc, 0, a);
  arc(arc, a, b);
  arc(arc, b, n);
}

void Painter::fillCircle(Vec2 center, float radius, Color c, int segments) {
  if (measuring_) return;
  if (radius <= 0.0f || c.a <= 0.0f) return;
  if (segments <= 0) {
    segments = arcSegments(radius, 360.0f, 12, 64);
    if (!software_ && segments >= 16 && maskedRing(center, 0.0f, radius, toSdl(c))) return;
  }
  circle_.clear();
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    circle_.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
  fillPolygon(circle_, c);
}

void Painter::fillAnnulusSpans(Vec2 center, float inner, float outer, SDL_Color col) {
  const Vec2 c = toPixels(center);
  const int y0 = std::max(0, static_cast<int>(std::ceil(c.y - outer - 0.5f)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(c.y + outer - 0.5f)));
  if (y1 < y0) return;
  beginSpans(col);
  auto push = [this](int y, float xl, float xr) {
    const int x0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(xr - 0.5f)));
    if (x1 > x0) pushRow(x0, x1, y);
  };
  for (int y = y0; y <= y1; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - c.y;
    const float o2 = outer * outer - dy * dy;
    if (o2 <= 0.0f) continue;
    const float ox = std::sqrt(o2);
    const float i2 = inner * inner - dy * dy;
    if (i2 <= 0.0f) {
      push(y, c.x - ox, c.x + ox);
    } else {
      const float ix = std::sqrt(i2);
      push(y, c.x - ox, c.x - ix);
      push(y, c.x + ix, c.x + ox);
    }
  }
}

void Painter::fillRing(Vec2 center, float inner, float outer, Color c, float fromDeg, float toDeg) {
  if (measuring_) return;
  if (outer <= inner || c.a <= 0.0f || toDeg <= fromDeg) return;
  const SDL_Color col = toSdl(c);
  // A whole ring in software: two rows of pixels per line instead of dozens of slices.
  if (software_ && toDeg - fromDeg >= 360.0f) {
    fillAnnulusSpans(center, std::max(0.0f, inner), outer, col);
    return;
  }
  if (!software_ && toDeg - fromDeg >= 360.0f && maskedRing(center, std::max(0.0f, inner), outer, col)) return;
  if (!software_) {
    // One strip around the ring.
    const int segments = arcSegments(outer, toDeg - fromDeg, 4, 72);
    const bool whole = toDeg - fromDeg >= 360.0f;
    stripOuter_.clear();
    stripInner_.clear();
    const int points = whole ? segments : segments + 1;
    for (int i = 0; i < points; ++i) {
      const float a = toRadians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments));
      const Vec2 dir{std::cos(a), std::sin(a)};
      stripOuter_.push_back(center + dir * outer);
      stripInner_.push_back(center + dir * inner);
    }
    shapeBlend(col, 3.14159f * (outer * outer - inner * inner) * std::min(1.0f, (toDeg - fromDeg) / 360.0f));
    pushStrip(stripOuter_, stripInner_, col, whole);
    return;
  }
  const int segments = std::clamp(static_cast<int>((toDeg - fromDeg) / 6.0f), 4, 72);
  for (int i = 0; i < segments; ++i) {
    const float a0 = toRadians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments));
    const float a1 = toRadians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i + 1) / static_cast<float>(segments));
    const Vec2 i0{center.x + inner * std::cos(a0), center.y + inner * std::sin(a0)};
    const Vec2 o0{center.x + outer * std::cos(a0), center.y + outer * std::sin(a0)};
    const Vec2 i1{center.x + inner * std::cos(a1), center.y + inner * std::sin(a1)};
    const Vec2 o1{center.x + outer * std::cos(a1), center.y + outer * std::sin(a1)};
    fillSpans({i0, o0, o1, i1}, col);
  }
}

void Painter::fillRoundRect(Vec2 center, Vec2 half, float radius, Color c) {
  if (measuring_) return;
  if (!software_ && c.a > 0.0f && maskedRoundRect(center, half, radius, 0.0f, toSdl(c))) return;
  fillPolygon(roundRectPoints(center, half, radius), c);
}

namespace {

// Half the width of a rounded rectangle on a row `dy` from its centre, or -1 off it.
float roundRectHalfWidth(Vec2 half, float radius, float dy) {
  dy = std::fabs(dy);
  if (dy > half.y) return -1.0f;
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const float straight = half.y - radius;
  if (dy <= straight) return half.x;
  const float k = dy - straight;
  return half.x - radius + std::sqrt(std::max(0.0f, radius * radius - k * k));
}

}  // namespace

void Painter::strokeRoundRect(Vec2 center, Vec2 half, float radius, float width, Color c) {
  if (measuring_) return;
  if (c.a <= 0.0f || width <= 0.0f) return;
  if (!software_) {
    if (maskedRoundRect(center, half, radius, width, toSdl(c))) return;
    // One strip between the outer and the inner outline, as the software rows draw it.
    const float w = width * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    roundRectPoints(center, {half.x + w, half.y + w}, radius + w, stripOuter_);
    const Vec2 in{std::max(0.0f, half.x - w), std::max(0.0f, half.y - w)};
    roundRectPoints(center, in, std::clamp(radius - w, 0.0f, std::min(in.x, in.y)), stripInner_);
    const SDL_Color col = toSdl(c);
    shapeBlend(col, 2.0f * width * (half.x + half.y) * 2.0f);
    pushStrip(stripOuter_, stripInner_, col, true);
    return;
  }
  // In software, the outline as rows: the outer shape minus the inner one, two spans a row at most.
  const float w = width * 0.5f;
  const Vec2 outer{half.x + w, half.y + w};
  const Vec2 inner{half.x - w, half.y - w};
  const Vec2 p = toPixels(center);
  const int y0 = std::max(0, static_cast<int>(std::ceil(p.y - outer.y - 0.5f)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(p.y + outer.y - 0.5f)));
  if (y1 < y0) return;
  beginSpans(toSdl(c));
  auto push = [this](int y, float xl, float xr) {
    const int x0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(xr - 0.5f)));
    if (x1 > x0) pushRow(x0, x1, y);
  };
  for (int y = y0; y <= y1; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - p.y;
    const float xo = roundRectHalfWidth(outer, radius + w, dy);
    if (xo < 0.0f) continue;
    const float xi = inner.x > 0.0f && inner.y > 0.0f ? roundRectHalfWidth(inner, std::max(0.0f, radius - w), dy) : -1.0f;
    if (xi < 0.0f) {
      push(y, p.x - xo, p.x + xo);
    } else {
      push(y, p.x - xo, p.x - xi);
      push(y, p.x + xi, p.x + xo);
    }
  }
}

void Painter::line(Vec2 a, Vec2 b, float width, Color c) {
  if (measuring_) return;
  const Vec2 d = b - a;
  const float len = d.length();
  if (len <= 0.0f || c.a <= 0.0f) return;
  const Vec2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
  const SDL_Color col = toSdl(c);
  if (software_) {
    fillSpans({a + n, b + n, b - n, a - n}, col);
    return;
  }
  shapeBlend(col, len * width);
  pushTriangle(a + n, b + n, b - n, col);
  pushTriangle(a + n, b - n, a - n, col);
}

void Painter::strokePolygon(const std::vector<Vec2>& points, float width, Color c, bool closed, bool roundJoints) {
  if (measuring_) return;
  const std::size_t n = points.size();
  if (n < 2) return;
  for (std::size_t i = 0; i + 1 < n; ++i) line(points[i], points[i + 1], width, c);
  if (closed && n > 2) line(points[n - 1], points[0], width, c);
  // Round the joints so thick outlines do not show notches.
  if (roundJoints && width > 3.0f)
    for (const Vec2& p : points) fillCircle(p, width * 0.5f, c, 8);
}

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

std::optional<PackedRect> Painter::maskCell(int size, int& cell) {
  // At least one clear texel right of and below the quarter keeps its neighbours out of its
  // filtering, and cells come in a few sizes, so a mask made again fits where another was. Masks
  // take at most half the atlas and never empty it: the letters come first.
  constexpr int kCells[] = {16, 24, 32, 40, 48, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 400};
  cell = 0;
  for (const int c : kCells)
    if (c >= size + 1) {
      cell = c;
      break;
    }
  if (cell == 0) return std::nullopt;
  const std::size_t area = static_cast<std::size_t>(cell) * static_cast<std::size_t>(cell);
  if (maskTexels_ + area > static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight / 2) return std::nullopt;
  return packer_.place(cell, cell);
}

bool Painter::uploadCell(const PackedRect& place, int cell) {
  const SDL_Rect r{place.x, place.y, cell, cell};
  if (SDL_UpdateTexture(atlas_, &r, upload_.data(), cell * 4) != 0) return false;
  maskTexels_ += static_cast<std::size_t>(cell) * static_cast<std::size_t>(cell);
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

void Painter::pushAtlasQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                            SDL_Color col) {
  if (!(x1 > x0 && y1 > y0)) return;
  const float k = 1.0f / scale_;
  u0 /= kAtlasWidth;
  u1 /= kAtlasWidth;
  v0 /= kAtlasHeight;
  v1 /= kAtlasHeight;
  const SDL_Vertex a{{x0 * k, y0 * k}, col, {u0, v0}}, b{{x1 * k, y0 * k}, col, {u1, v0}};
  const SDL_Vertex d{{x1 * k, y1 * k}, col, {u1, v1}}, e{{x0 * k, y1 * k}, col, {u0, v1}};
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
  batchPixels_ += static_cast<double>((x1 - x0) * (y1 - y0) * k * k);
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
    batchPixels_ += static_cast<double>(insideArea);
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

bool Painter::whiteTexel() {
  if (white_) return true;
  if (!atlas_) return false;
  auto place = packer_.place(3, 3);
  if (!place) return false;
  const Uint32 texels[9] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
  const SDL_Rect r{place->x, place->y, 3, 3};
  if (SDL_UpdateTexture(atlas_, &r, texels, 3 * 4) != 0) return false;
  white_ = *place;
  return true;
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
  batchPixels_ += static_cast<double>(size * size * k * k);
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
  batchPixels_ += static_cast<double>((size * size - 0.75f * hollow * hollow) * k * k);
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
  batchPixels_ += static_cast<double>(3.14159f * 0.25f * (reach * reach - inner * inner * 0.95f) * k * k);
}

// A rectangle in output pixels, from the white texel.
void Painter::pushWhiteRect(float x0, float y0, float x1, float y1, SDL_Color col) {
  if (!(x1 > x0 && y1 > y0)) return;
  const float k = 1.0f / scale_;
  const SDL_FPoint uv = whiteUv();
  const SDL_Vertex a{{x0 * k, y0 * k}, col, uv}, b{{x1 * k, y0 * k}, col, uv};
  const SDL_Vertex d{{x1 * k, y1 * k}, col, uv}, e{{x0 * k, y1 * k}, col, uv};
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
  batchPixels_ += static_cast<double>((x1 - x0) * (y1 - y0) * k * k);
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
    batchPixels_ += static_cast<double>(qw * qh);
  }
  ++stats_.texts;
  return w;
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
      SDL_RenderCopyExF(renderer_, g->texture, &g->inked, &dst, 0.0,
                        nullptr, static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
    } else {
      SDL_RenderCopyF(renderer_, g->texture, &g->inked, &dst);
    }
  }
  ++stats_.texts;
  return static_cast<float>(g->w);
}

}  // namespace hx
