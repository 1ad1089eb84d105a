/*
 * Builds the two things a run places for the hero to reach, the bonus-level gate and the trophy,
 * each from a tag, a circle collider and stacked sprite layers. A gate is made in the scene at
 * once: the angle from gateDegrees goes to makeGateObject, which turns it into a point on the
 * orbit. A trophy is returned as a recipe that is run on the object it is to dress.
 */
#include "scenes/levels/gate_look.hpp"

#include <cmath>
#include <string>

#include "engine/contacts/collider.hpp"
#include "engine/core/exact_math.hpp"
#include "engine/widgets/sprite.hpp"
#include "run/keep_upright.hpp"
#include "run/pickups.hpp"
#include "run/shrinking_ring.hpp"
#include "scenes/run/pickup_templates.hpp"
#include "scenes/run/ring_templates.hpp"
#include "ui/palette.hpp"

namespace hx {
namespace {

SpriteLayer disc(Vec2 at, float radius, Color c, float stroke = 0.0f) {
  SpriteLayer layer;
  layer.shape = CircleShape{at, radius};
  layer.color = c;
  layer.stroke = stroke;
  return layer;
}

}  // namespace

// Where a gate stands is part of the run: our own trigonometry, the same to the bit everywhere.
float gateDegrees(Vec2 heroStart) { return exact::atan2(-heroStart.y, -heroStart.x) * 180.0f / 3.14159265f; }

GameObject& makeGateObject(Scene& s, int world, float degrees) {
  GameObject& gate = s.create("Gate" + std::to_string(world));
  // A hero starting straight below the centre gives 90 degrees, so the gate lands at (0,
  // kOrbitRadius), straight above.
  const exact::SinCos at = exact::sinCosDegrees(degrees);
  gate.localPosition = {kOrbitRadius * at.cos, kOrbitRadius * at.sin};
  gate.setTag("Gate");
  gate.add<Collider>(CircleShape{{0.0f, 0.0f}, 0.2f});
  // The five stage colours repeat: world 5 takes colour 5 and world 6 takes colour 1 again.
  const Color c = palette::stage(1 + (world - 1) % 5);
  auto& sprite = gate.add<Sprite>();
  sprite.order = 25;
  sprite.glow = 0.09f;
  // Rings of the portal, a dark core and six sparks that turn with it.
  sprite.layers.push_back(disc({}, 0.2f, palette::magenta, 0.03f));
  sprite.layers.push_back(disc({}, 0.15f, c, 0.025f));
  sprite.layers.push_back(disc({}, 0.12f, palette::night));
  sprite.layers.push_back(disc({}, 0.06f, palette::white.withAlpha(0.8f)));
  // Sparks sit 60 degrees apart on the outer ring. The other layers are concentric circles, so
  // only the sparks make the turning visible. They are just drawn, so std::cos will do here.
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 3.0f;
    sprite.layers.push_back(disc({0.2f * std::cos(a), 0.2f * std::sin(a)}, 0.022f, palette::white));
  }
  gate.add<Rotator>();
  gate.setActive(false);
  return gate;
}

// The builder captures nothing, so it does not depend on this call's locals. The collider's radius
// of 0.13 reaches a little past the drawn badge of 0.11.
Prefab trophyPrefab() {
  return Prefab{"Trophy", [](GameObject& root) {
                  root.setTag("kubok");
                  root.add<Collider>(CircleShape{{0.0f, 0.0f}, 0.13f});
                  root.add<KeepUpright>();
                  auto& s = root.add<Sprite>();
                  s.order = 20;
                  s.glow = 0.05f;
                  const Color gold = palette::gold;
                  // A cup: bowl, stem and foot.
                  s.layers.push_back({CircleShape{{0.0f, 0.0f}, 0.11f}, palette::magenta, 0.0f});
                  // Covers the magenta disc except for a rim 0.018 wide.
                  s.layers.push_back({CircleShape{{0.0f, 0.0f}, 0.092f}, palette::night, 0.0f});
                  s.layers.push_back(
                      {PolygonShape{{{-0.05f, 0.05f}, {-0.04f, 0.0f}, {0.0f, -0.02f}, {0.04f, 0.0f}, {0.05f, 0.05f}}},
                       gold, 0.0f});
                  s.layers.push_back({PolygonShape{{{-0.01f, -0.045f}, {0.01f, -0.045f}, {0.01f, -0.02f}, {-0.01f, -0.02f}}},
                                      gold, 0.0f});
                  s.layers.push_back({PolygonShape{{{-0.035f, -0.06f}, {0.035f, -0.06f}, {0.035f, -0.045f}, {-0.035f, -0.045f}}},
                                      gold, 0.0f});
                }};
}

}  // namespace hx
