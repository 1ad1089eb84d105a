// Polygons, circles, rings, rounded rectangles and lines, as triangles or, in software, rows.
#include "engine/render/painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/sdl_colour.hpp"

namespace hx {
namespace {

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
  strokeRoundRectRows(center, half, radius, width, toSdl(c));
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

}  // namespace hx
