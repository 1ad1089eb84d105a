/*
 * Builds each icon as a list of coloured circles and polygons and hangs it on a canvas sprite.
 * Small helpers make the layers, a switch picks the list for a kind, and the object's scale brings
 * the unit shapes to pixel size. The order within a list matters, since the outline-only form
 * keeps just the first layer.
 */
#include "shop/shop_icons.hpp"

#include <cmath>
#include <vector>

#include "engine/widgets/sprite.hpp"
#include "ui/palette.hpp"

namespace hx {
namespace {

SpriteLayer disc(float r, Color c, Vec2 at = {}, float stroke = 0.0f) { return {CircleShape{at, r}, c, stroke}; }
SpriteLayer poly(std::vector<Vec2> pts, Color c, float stroke = 0.0f) { return {PolygonShape{std::move(pts)}, c, stroke}; }
// A line of width w as a four-cornered polygon. n is perpendicular to the line and w / 2 long:
// from (0, 0) to (0, 0.6) with w 0.16 it is (-0.08, 0), so the corners lie at x -0.08 and 0.08.
// The two ends must differ, because their distance is a divisor.
SpriteLayer bar(Vec2 a, Vec2 b, float w, Color c) {
  const Vec2 d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  const Vec2 n{-d.y / len * w * 0.5f, d.x / len * w * 0.5f};
  return poly({a - n, b - n, b + n, a + n}, c);
}

// Drawn on a unit of 1 = half the icon.
std::vector<SpriteLayer> layers(ShopIcon kind) {
  switch (kind) {
    case ShopIcon::Coin: return {disc(1.0f, palette::gold), disc(0.68f, Color::rgb(0xB8860B), {}, 0.14f)};
    case ShopIcon::Crystal: {
      const Color c = Color::rgb(0x7FE8FF);
      return {poly({{0.0f, -1.0f}, {0.87f, 0.2f}, {0.5f, 0.73f}, {-0.5f, 0.73f}, {-0.87f, 0.2f}}, c),
              poly({{0.0f, -1.0f}, {0.33f, 0.2f}, {-0.33f, 0.2f}}, palette::white.withAlpha(0.6f))};
    }
    case ShopIcon::Key:
      // The ring reaches x -0.45 + 0.42 = -0.03, past the shaft's start at -0.1, so the two join.
      return {disc(0.42f, palette::orange, {-0.45f, 0.0f}, 0.22f), bar({-0.1f, 0.0f}, {0.95f, 0.0f}, 0.22f, palette::orange),
              bar({0.6f, 0.0f}, {0.6f, -0.4f}, 0.2f, palette::orange), bar({0.88f, 0.0f}, {0.88f, -0.32f}, 0.2f, palette::orange)};
    case ShopIcon::Shrink:
      return {disc(0.9f, palette::lime, {}, 0.16f), disc(0.38f, palette::lime),
              poly({{0.0f, 0.5f}, {-0.2f, 0.78f}, {0.2f, 0.78f}}, palette::lime), poly({{0.0f, -0.5f}, {0.2f, -0.78f}, {-0.2f, -0.78f}}, palette::lime)};
    case ShopIcon::Shield:
      return {poly({{-0.8f, 0.8f}, {0.8f, 0.8f}, {0.8f, 0.0f}, {0.0f, -0.95f}, {-0.8f, 0.0f}}, palette::cyan),
              poly({{-0.5f, 0.55f}, {0.5f, 0.55f}, {0.5f, 0.05f}, {0.0f, -0.55f}, {-0.5f, 0.05f}}, palette::deep)};
    case ShopIcon::Clock:
      return {disc(0.92f, palette::violet, {}, 0.16f), bar({0.0f, 0.0f}, {0.0f, 0.6f}, 0.16f, palette::violet),
              bar({0.0f, 0.0f}, {0.45f, -0.2f}, 0.16f, palette::violet)};
    case ShopIcon::Star:
      // A four-point sparkle: two layers, cheap enough for a row of them on every card.
      return {poly({{0.0f, 1.0f}, {-0.3f, 0.0f}, {0.0f, -1.0f}, {0.3f, 0.0f}}, palette::gold),
              poly({{-1.0f, 0.0f}, {0.0f, -0.3f}, {1.0f, 0.0f}, {0.0f, 0.3f}}, palette::gold)};
    case ShopIcon::Tick:
      // The strokes overlap between x -0.2 and -0.12, which closes the corner of the tick.
      return {disc(1.0f, palette::lime), bar({-0.5f, 0.02f}, {-0.12f, -0.38f}, 0.24f, palette::night),
              bar({-0.2f, -0.38f}, {0.55f, 0.42f}, 0.24f, palette::night)};
    case ShopIcon::Lock:
      return {disc(0.45f, palette::dim, {0.0f, 0.25f}, 0.18f), poly({{-0.7f, -0.9f}, {0.7f, -0.9f}, {0.7f, 0.2f}, {-0.7f, 0.2f}}, palette::dim),
              disc(0.14f, palette::night, {0.0f, -0.35f})};
  }
  // Reached only by a value outside the enum, which gives a sprite without layers.
  return {};
}

}  // namespace

GameObject& shopIcon(Scene& s, std::string name, ShopIcon kind, Vec2 at, float size, GameObject* parent, int order,
                     bool outlineOnly) {
  GameObject& o = s.create(std::move(name), parent);
  o.localPosition = at;
  // Half the size, because the shapes extend about 1 from the centre: a 64 pixel icon is scaled by
  // 32.
  o.localScale = {size * 0.5f, size * 0.5f, 1.0f};
  auto& sprite = o.add<Sprite>();
  sprite.space = Space::Canvas;
  sprite.order = order;
  sprite.layers = layers(kind);
  // The star keeps both layers, since each is just one of its two crossing blades.
  if (outlineOnly && kind != ShopIcon::Star) sprite.layers.resize(1);
  return o;
}

}  // namespace hx
