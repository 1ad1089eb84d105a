/*
 * Builds the hero's body and the shield around it, each as layered shapes with a circle collider
 * of the same radius as its outer shape. The shield is a child of the body, so it follows the
 * body's place and scale, including the halving by the shrink power-up.
 */
#include "scenes/hero_look.hpp"

#include "engine/contacts/collider.hpp"
#include "engine/widgets/sprite.hpp"
#include "scenes/look/palette.hpp"

namespace hx {

GameObject& makeHeroBody(Scene& s, GameObject& root) {
  GameObject& body = s.create("HeroBody", &root);
  // LittlePlayer restores this same 3 and ShrinkMarker defaults to it, so change them together. It
  // makes the touch radius 0.05 * 3 = 0.15.
  body.localScale = {3.0f, 3.0f, 3.0f};
  body.setTag("Player");
  auto& sprite = body.add<Sprite>();
  sprite.order = 30;
  sprite.glow = 0.05f;
  // Largest first: the white disc and the orange triangle lie inside the gold one.
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius}, palette::gold, 0.0f});
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius * 0.62f}, palette::white, 0.0f});
  sprite.layers.push_back({PolygonShape{{{0.0f, kHeroRadius * 0.45f}, {-kHeroRadius * 0.3f, -kHeroRadius * 0.25f},
                                         {kHeroRadius * 0.3f, -kHeroRadius * 0.25f}}},
                           palette::orange, 0.0f});
  auto& collider = body.add<Collider>(CircleShape{{0.0f, 0.0f}, kHeroRadius}, true);
  collider.relay = root;
  return body;
}

GameObject& makeShield(Scene& s, GameObject& body) {
  GameObject& shield = s.create("Shield", &body);
  shield.setTag("Shield");
  auto& sprite = shield.add<Sprite>();
  sprite.order = 31;
  sprite.glow = 0.04f;
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kShieldRadius}, palette::cyan.withAlpha(0.16f), 0.0f});
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kShieldRadius}, palette::cyan, kHeroRadius * 0.16f});
  auto& collider = shield.add<Collider>(CircleShape{{0.0f, 0.0f}, kShieldRadius}, true);
  collider.priority = 1;
  // Starts switched off; whoever grants the shield has to activate it.
  shield.setActive(false);
  return shield;
}

}  // namespace hx
