/*
 * Cuts a triangle down to the target one edge at a time, each cut working on what the last one
 * left, and measures the remaining polygon. Triangles wholly outside or wholly inside are answered
 * from their bounds without cutting.
 */
#include "engine/render/clipped_area.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace hx {
namespace {

// A convex polygon of at most 3 + 4 corners: each of the four edges adds at most one.
struct Polygon {
  SDL_FPoint p[8];
  std::size_t n = 0;
};

// Keeps the part of `in` where `inside` holds; `cross` gives the point where an edge meets the line.
template <class Inside, class Cross>
Polygon clip(const Polygon& in, Inside inside, Cross cross) {
  Polygon out;
  for (std::size_t i = 0; i < in.n; ++i) {
    const SDL_FPoint cur = in.p[i], prev = in.p[(i + in.n - 1) % in.n];
    const bool ci = inside(cur), pi = inside(prev);
    // The crossing goes in before the current corner, which keeps the corners in order around the
    // outline.
    if (ci != pi) out.p[out.n++] = cross(prev, cur);
    if (ci) out.p[out.n++] = cur;
  }
  return out;
}

// Shoelace sum, its sign dropped so either winding works: (0,0), (4,0), (0,3) sums to 12, giving
// 6.
double area(const Polygon& poly) {
  double twice = 0.0;
  for (std::size_t i = 0; i < poly.n; ++i) {
    const SDL_FPoint a = poly.p[i], b = poly.p[(i + 1) % poly.n];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::fabs(twice) * 0.5;
}

}  // namespace

double clippedArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float width, float height) noexcept {
  const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
  const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  Polygon poly;
  poly.p[0] = a;
  poly.p[1] = b;
  poly.p[2] = c;
  poly.n = 3;
  if (maxX <= 0.0f || maxY <= 0.0f || minX >= width || minY >= height) return 0.0;
  if (minX >= 0.0f && minY >= 0.0f && maxX <= width && maxY <= height) return area(poly);
  auto atX = [](float x) {
    // The division is by a nonzero width, since clip asks for a crossing only when the two ends
    // lie on different sides of the line.
    return [x](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](float y) {
    return [y](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  poly = clip(poly, [](SDL_FPoint p) { return p.x >= 0.0f; }, atX(0.0f));
  poly = clip(poly, [width](SDL_FPoint p) { return p.x <= width; }, atX(width));
  poly = clip(poly, [](SDL_FPoint p) { return p.y >= 0.0f; }, atY(0.0f));
  poly = clip(poly, [height](SDL_FPoint p) { return p.y <= height; }, atY(height));
  // The bounds can overlap the target while the triangle misses it, past a corner say, and then no
  // polygon is left.
  return poly.n >= 3 ? area(poly) : 0.0;
}

}  // namespace hx
