#include "content/app_icon.hpp"

#include <cmath>
#include <vector>

#include "engine/render/painter.hpp"

namespace hx {
namespace {

constexpr Color kNight = Color::rgb(0x07051A);
constexpr Color kDeep = Color::rgb(0x1C1150);
constexpr Color kCyan = Color::rgb(0x39E6FF);
constexpr Color kMagenta = Color::rgb(0xFF3FD8);
constexpr Color kLime = Color::rgb(0xB8FF3A);

Vec2 corner(float r, float deg) { return {r * std::cos(toRadians(deg)), r * std::sin(toRadians(deg))}; }

// A hexagonal band from radius `inner` to `outer` (to the corners), open from `gapFrom` over
// `gapSides` of its six sides, as a ring of the game comes at the hero.
void hexBand(Painter& p, float inner, float outer, float rotation, int gapFrom, int gapSides, Color c) {
  for (int side = 0; side < 6; ++side) {
    const int rel = (side - gapFrom + 6) % 6;
    if (rel < gapSides) continue;
    const float a = rotation + 60.0f * static_cast<float>(side);
    const float b = a + 60.0f;
    p.fillPolygon({corner(inner, a), corner(outer, a), corner(outer, b), corner(inner, b)}, c);
  }
}

}  // namespace

void drawAppIcon(Painter& p, float size, IconShape shape) {
  const float h = size * 0.5f;
  // The maskable form keeps its art well inside the safe circle (radius 0.4 of the side).
  const float art = shape == IconShape::Maskable ? 0.72f : 1.0f;
  if (shape == IconShape::Maskable) {
    p.fillPolygon({{-h, -h}, {h, -h}, {h, h}, {-h, h}}, kNight);
  } else {
    p.fillRoundRect({0.0f, 0.0f}, {h * 0.94f, h * 0.94f}, size * 0.2f, kNight);
  }
  const float u = h * art;  // the art's half side
  p.fillCircle({0.0f, 0.0f}, u * 0.80f, kDeep);
  hexBand(p, u * 0.66f, u * 0.82f, 30.0f, 1, 1, kMagenta);
  hexBand(p, u * 0.22f, u * 0.35f, 0.0f, 4, 1, kCyan);
  // The hero on its orbit, between the rings, heading for the inner ring's opening.
  const Vec2 hero = corner(u * 0.47f, 300.0f);
  p.fillCircle(hero, u * 0.14f, kLime.withAlpha(0.25f));
  p.fillCircle(hero, u * 0.09f, kLime);
  p.fillCircle({0.0f, 0.0f}, u * 0.08f, kCyan);
}

}  // namespace hx
