#include "heroes/hero_bodies.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "heroes/hero_look.hpp"
#include "heroes/hero_trail.hpp"
#include "ui/palette.hpp"

namespace hx {
namespace {

constexpr float R = kHeroRadius;

constexpr std::array<HeroLook, 11> kLooks{{
    {palette::gold, palette::white, false},
    {palette::orange, palette::red, true},
    {palette::cyan, palette::white, false},
    {palette::lime, Color::rgb(0x1E5C12), true},
    {palette::white, palette::cyan, true},
    {palette::magenta, palette::violet, false},
    {palette::red, palette::gold, true},
    {palette::violet, palette::night, false},
    {Color::rgb(0x7FF7FF), palette::deep, true},
    {palette::magenta, palette::gold, false},
    {palette::gold, palette::magenta, true},
}};

SpriteLayer disc(float r, Color c, Vec2 at = {}, float stroke = 0.0f) { return {CircleShape{at, r}, c, stroke}; }

std::vector<Vec2> ngon(int n, float r, float turnDeg = 0.0f, Vec2 at = {}) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) pts.push_back(at + rotated({r, 0.0f}, turnDeg + 360.0f * static_cast<float>(i) / static_cast<float>(n)));
  return pts;
}

SpriteLayer poly(std::vector<Vec2> pts, Color c, float stroke = 0.0f) { return {PolygonShape{std::move(pts)}, c, stroke}; }

// A pointed blade from the centre outwards at `deg`.
SpriteLayer blade(float deg, float len, float width, Color c) {
  return poly({rotated({0.0f, -width}, deg), rotated({len, 0.0f}, deg), rotated({0.0f, width}, deg)}, c);
}

std::vector<SpriteLayer> layersOf(int n, const HeroLook& l) {
  std::vector<SpriteLayer> out;
  switch (n) {
    case 1:  // a plain bright disc with a pip
      out = {disc(R, l.body), disc(R * 0.62f, l.accent),
             poly({{0.0f, R * 0.45f}, {-R * 0.3f, -R * 0.25f}, {R * 0.3f, -R * 0.25f}}, palette::orange)};
      break;
    case 2:  // a flame: disc with a rising tongue
      out = {disc(R, l.body), poly({{-R * 0.55f, -R * 0.2f}, {0.0f, R * 0.85f}, {R * 0.55f, -R * 0.2f}, {0.0f, -R * 0.6f}}, l.accent),
             disc(R * 0.3f, palette::gold, {0.0f, -R * 0.15f})};
      break;
    case 3:  // an ice hexagon
      out = {poly(ngon(6, R * 1.1f, 30.0f), l.body), poly(ngon(6, R * 0.7f, 30.0f), palette::deep),
             poly(ngon(6, R * 0.45f, 30.0f), l.accent)};
      break;
    case 4:  // a leaf: a diamond with a vein
      out = {poly({{0.0f, R * 1.2f}, {-R * 0.75f, 0.0f}, {0.0f, -R * 1.2f}, {R * 0.75f, 0.0f}}, l.body),
             poly({{-R * 0.08f, R * 0.9f}, {-R * 0.08f, -R * 0.9f}, {R * 0.08f, -R * 0.9f}, {R * 0.08f, R * 0.9f}}, l.accent)};
      break;
    case 5:  // a comet head: white disc with a cyan rim
      out = {disc(R * 0.95f, l.accent), disc(R * 0.75f, l.body), disc(R * 0.3f, palette::cyan, {R * 0.2f, R * 0.2f})};
      break;
    case 6:  // a prism: a triangle with a facet
      out = {poly(ngon(3, R * 1.25f, 90.0f), l.body), poly(ngon(3, R * 0.65f, 270.0f), l.accent)};
      break;
    case 7:  // a star of two squares
      out = {poly(ngon(4, R * 1.15f, 0.0f), l.body), poly(ngon(4, R * 1.15f, 45.0f), l.body), disc(R * 0.45f, l.accent)};
      break;
    case 8:  // an eclipse: dark disc, violet corona, a crescent of light
      out = {disc(R * 1.05f, l.body), disc(R * 0.85f, l.accent), disc(R * 0.25f, palette::white, {R * 0.45f, R * 0.45f})};
      break;
    case 9:  // a four-bladed shuriken
      for (int i = 0; i < 4; ++i) out.push_back(blade(45.0f + 90.0f * static_cast<float>(i), R * 1.3f, R * 0.42f, l.body));
      out.insert(out.begin(), disc(R * 0.55f, l.body));
      out.push_back(disc(R * 0.28f, l.accent));
      break;
    case 10:  // a halo: gold rings around a magenta core
      out = {disc(R * 1.05f, l.accent, {}, R * 0.16f), disc(R * 0.62f, l.body), disc(R * 0.62f, l.accent, {}, R * 0.1f),
             disc(R * 0.22f, palette::white)};
      break;
    default:  // the crown: a sun of six rays round a gold hexagon with a gem
      for (int i = 0; i < 6; ++i) out.push_back(blade(30.0f + 60.0f * static_cast<float>(i), R * 1.45f, R * 0.3f, l.accent));
      out.insert(out.begin(), poly(ngon(6, R * 0.95f, 0.0f), l.body));
      out.push_back(poly(ngon(6, R * 0.95f, 0.0f), l.body));
      out.push_back(poly(ngon(4, R * 0.4f, 45.0f), l.accent));
      out.push_back(disc(R * 0.14f, palette::white, {-R * 0.1f, R * 0.1f}));
      break;
  }
  return out;
}

float glowOf(int n) { return n == 1 ? 0.05f : 0.03f + 0.006f * static_cast<float>(n); }

}  // namespace

const HeroLook& heroLook(int n) { return kLooks[static_cast<std::size_t>(n >= 1 && n <= 11 ? n - 1 : 0)]; }

GameObject& addHeroLook(Scene& s, GameObject& parent, int n, Space space, int order) {
  const int k = n >= 1 && n <= 11 ? n : 1;
  const HeroLook& look = heroLook(k);
  GameObject& car = s.create("Car" + std::to_string(k), &parent);
  auto& sprite = car.add<Sprite>();
  sprite.layers = layersOf(k, look);
  sprite.space = space;
  sprite.order = order;
  // Halos break the software batches: the many small bodies of a screen go without.
  sprite.glow = space == Space::World ? glowOf(k) : 0.0f;
  if (look.trail) {
    if (space == Space::World) {
      auto& trail = car.add<HeroTrail>();
      trail.color = look.body;
      trail.radius = R * 0.7f;
      trail.order = order - 1;
    } else {
      GameObject& tail = s.create("Tail", &car);
      auto& t = tail.add<Sprite>();
      t.space = space;
      t.order = order - 1;
      for (int i = 1; i <= 3; ++i) {
        const float f = static_cast<float>(i);
        t.layers.push_back(disc(R * (0.7f - 0.15f * f), look.body.withAlpha(0.55f - 0.15f * f), {-R * (0.55f + 0.32f * f), 0.0f}));
      }
    }
  }
  return car;
}

}  // namespace hx
