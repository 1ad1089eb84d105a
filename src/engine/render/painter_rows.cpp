// The software renderer's shapes, as rows of pixels.
#include "engine/render/painter.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/span_writer.hpp"

namespace hx {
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
  double area = 0.0;
  for (const SDL_Rect& s : spans_) area += static_cast<double>(s.w) * static_cast<double>(s.h);
  countArea(area, mode != SDL_BLENDMODE_NONE, false);
  ++stats_.batches;
  spans_.clear();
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

// The pixels whose centres lie between xl and xr on row y, inside the target.
void Painter::pushSpan(int y, float xl, float xr) {
  const int x0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(xr - 0.5f)));
  if (x1 > x0) pushRow(x0, x1, y);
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
    pushSpan(y, xl, xr);
  }
}

void Painter::fillAnnulusSpans(Vec2 center, float inner, float outer, SDL_Color col) {
  const Vec2 c = toPixels(center);
  const int y0 = std::max(0, static_cast<int>(std::ceil(c.y - outer - 0.5f)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(c.y + outer - 0.5f)));
  if (y1 < y0) return;
  beginSpans(col);
  for (int y = y0; y <= y1; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - c.y;
    const float o2 = outer * outer - dy * dy;
    if (o2 <= 0.0f) continue;
    const float ox = std::sqrt(o2);
    const float i2 = inner * inner - dy * dy;
    if (i2 <= 0.0f) {
      pushSpan(y, c.x - ox, c.x + ox);
    } else {
      const float ix = std::sqrt(i2);
      pushSpan(y, c.x - ox, c.x - ix);
      pushSpan(y, c.x + ix, c.x + ox);
    }
  }
}

// The outline as rows: the outer shape minus the inner one, two spans a row at most.
void Painter::strokeRoundRectRows(Vec2 center, Vec2 half, float radius, float width, SDL_Color col) {
  const float w = width * 0.5f;
  const Vec2 outer{half.x + w, half.y + w};
  const Vec2 inner{half.x - w, half.y - w};
  const Vec2 p = toPixels(center);
  const int y0 = std::max(0, static_cast<int>(std::ceil(p.y - outer.y - 0.5f)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(p.y + outer.y - 0.5f)));
  if (y1 < y0) return;
  beginSpans(col);
  for (int y = y0; y <= y1; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - p.y;
    const float xo = roundRectHalfWidth(outer, radius + w, dy);
    if (xo < 0.0f) continue;
    const float xi = inner.x > 0.0f && inner.y > 0.0f ? roundRectHalfWidth(inner, std::max(0.0f, radius - w), dy) : -1.0f;
    if (xi < 0.0f) {
      pushSpan(y, p.x - xo, p.x + xo);
    } else {
      pushSpan(y, p.x - xo, p.x - xi);
      pushSpan(y, p.x + xi, p.x + xo);
    }
  }
}

}  // namespace hx
