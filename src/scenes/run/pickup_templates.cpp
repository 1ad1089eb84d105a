/*
 * Draws the ring pickups from plain shapes and makes them collectable. Power-ups are prefabs: the
 * stored lambda sets the tag and contact circle, runs a look function that draws badge and emblem,
 * then adds the marker component for that kind. Coins are made in place on an object the caller
 * already has, with size, colour, tag and pip count taken from one index. Both routes go through
 * touchable, so the contact circle follows the drawn radius.
 */
#include "scenes/run/pickup_templates.hpp"

#include <cmath>
#include <string>

#include "engine/contacts/collider.hpp"
#include "engine/widgets/sprite.hpp"
#include "run/keep_upright.hpp"
#include "run/pickups.hpp"
#include "ui/palette.hpp"

namespace hx {
namespace {

// Indexed by coin value minus one, like kCoinColor and the tags in makeCoin, so the three tables
// must stay the same length.
constexpr float kCoinRadius[4] = {0.072f, 0.082f, 0.092f, 0.104f};
constexpr float kPowerUpRadius = 0.11f;
// Contact shapes are a little larger than what is drawn, so a near pass still collects.
constexpr float kReach = 1.2f;

constexpr Color kCoinColor[4] = {Color::rgb(0xD9823B), Color::rgb(0xDDE6F5), Color::rgb(0xFFD23F),
                                 Color::rgb(0x2EF2A8)};

// A bar between two points: n is the direction turned a quarter left and scaled to halfWidth. From
// (0, 0) to (0, 1) with halfWidth 0.1, n is (-0.1, 0) and the corners run (0.1, 0), (0.1, 1),
// (-0.1, 1), (-0.1, 0), counterclockwise. The two points must differ, as the length is a divisor.
PolygonShape box(Vec2 from, Vec2 to, float halfWidth) {
  const Vec2 d = to - from;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  const Vec2 n{-d.y / len * halfWidth, d.x / len * halfWidth};
  return PolygonShape{{from - n, to - n, to + n, from + n}};
}

// A dark badge with a coloured rim: the common base of the power-ups.
Sprite& badge(GameObject& o, Color accent) {
  auto& s = o.add<Sprite>();
  s.order = 20;
  s.glow = 0.05f;
  const float r = kPowerUpRadius;
  s.layers.push_back({CircleShape{{0.0f, 0.0f}, r}, accent, 0.0f});
  // Covers all but the outer 16% of the accent disc, which leaves the rim; the emblem layers
  // pushed by the callers land on top.
  s.layers.push_back({CircleShape{{0.0f, 0.0f}, r * 0.84f}, palette::night, 0.0f});
  return s;
}

void touchable(GameObject& o, const char* tag, float radius) {
  o.setTag(tag);
  o.add<Collider>(CircleShape{{0.0f, 0.0f}, radius * kReach});  // still: only the hero moves
}

void armourLook(GameObject& o) {
  const Color c = palette::cyan;
  Sprite& s = badge(o, c);
  const float r = kPowerUpRadius;
  // A shield: flat top, straight sides, pointed bottom.
  s.layers.push_back({PolygonShape{{{-0.46f * r, 0.5f * r},
                                    {-0.5f * r, -0.05f * r},
                                    {0.0f, -0.6f * r},
                                    {0.5f * r, -0.05f * r},
                                    {0.46f * r, 0.5f * r}}},
                      c, 0.0f});
  s.layers.push_back({PolygonShape{{{-0.2f * r, 0.32f * r}, {-0.22f * r, 0.0f}, {0.0f, -0.28f * r}, {0.0f, 0.32f * r}}},
                      palette::white.withAlpha(0.55f), 0.0f});
}

void littleLook(GameObject& o) {
  const Color c = palette::lime;
  Sprite& s = badge(o, c);
  const float r = kPowerUpRadius;
  // Four arrows pointing in at a small dot.
  for (int i = 0; i < 4; ++i) {
    // The arrows lie on the diagonals, 45 to 315 degrees. Each tip is at 0.26r and its base at
    // 0.62r, so the triangle points at the centre.
    const float a = 45.0f + 90.0f * static_cast<float>(i);
    const Vec2 tip = rotated({0.26f * r, 0.0f}, a);
    const Vec2 l = rotated({0.62f * r, 0.2f * r}, a);
    const Vec2 rr = rotated({0.62f * r, -0.2f * r}, a);
    s.layers.push_back({PolygonShape{{tip, rr, l}}, c, 0.0f});
  }
  s.layers.push_back({CircleShape{{0.0f, 0.0f}, 0.14f * r}, c, 0.0f});
}

void timeLook(GameObject& o) {
  const Color c = palette::violet;
  Sprite& s = badge(o, Color::rgb(0xA78BFF));
  const float r = kPowerUpRadius;
  // A clock face at ten past ten.
  s.layers.push_back({CircleShape{{0.0f, 0.0f}, 0.58f * r}, Color::rgb(0xC4B0FF), 0.09f * r});
  s.layers.push_back({box({0.0f, 0.0f}, rotated({0.42f * r, 0.0f}, 90.0f), 0.05f * r), palette::white, 0.0f});
  s.layers.push_back({box({0.0f, 0.0f}, rotated({0.3f * r, 0.0f}, 30.0f), 0.06f * r), palette::white, 0.0f});
  s.layers.push_back({CircleShape{{0.0f, 0.0f}, 0.09f * r}, c, 0.0f});
}

template <class Marker>
Prefab powerUp(const char* name, const char* tag, void (*look)(GameObject&)) {
  // The tag is captured as a bare pointer, so it must outlive the prefab; string literals do.
  return Prefab{name, [tag, look](GameObject& root) {
                  touchable(root, tag, kPowerUpRadius);
                  look(root);
                  root.add<Marker>();
                  root.add<KeepUpright>();
                }};
}

}  // namespace

std::vector<Prefab> powerUpPickups() {
  return {powerUp<ObjectArmor>("ArmorPickup", "Armor", armourLook),
          powerUp<ObjectLittle>("LittlePickup", "Little", littleLook),
          powerUp<ObjectTime>("TimePickup", "time", timeLook)};
}

void makeCoin(GameObject& o, int value) {
  static constexpr const char* kTags[4] = {"Money", "Money2", "Money3", "Money4"};
  // Clamped before it indexes the tables: a value of 0 gives index 0, and 7 gives index 3.
  const int i = (value < 1 ? 1 : value > 4 ? 4 : value) - 1;
  const float r = kCoinRadius[i];
  const Color c = kCoinColor[i];
  touchable(o, kTags[i], r);
  auto& s = o.add<Sprite>();
  s.order = 20;
  s.glow = 0.03f + 0.01f * static_cast<float>(i);
  s.layers.push_back({CircleShape{{0.0f, 0.0f}, r}, c, 0.0f});
  s.layers.push_back({CircleShape{{0.0f, 0.0f}, r * 0.78f}, Color{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1.0f}, 0.0f});
  // One pip per unit of value, so the worth reads at a glance.
  const int pips = i + 1;
  const float pipR = r * (pips == 1 ? 0.3f : 0.2f);
  // A lone pip sits in the centre. Four pips are 0.36r * 1.41 = 0.51r apart with radius 0.2r, so
  // they don't touch, and they end at 0.56r, inside the 0.78r disc.
  const float ringR = pips == 1 ? 0.0f : r * 0.36f;
  for (int k = 0; k < pips; ++k) {
    const Vec2 at = rotated({ringR, 0.0f}, 90.0f + 360.0f * static_cast<float>(k) / static_cast<float>(pips));
    s.layers.push_back({CircleShape{at, pipR}, c, 0.0f});
  }
}

}  // namespace hx
