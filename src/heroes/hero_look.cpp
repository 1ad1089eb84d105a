/*
 * Builds the hero's body and its shield as scene objects. makeHeroBody hangs eleven looks under
 * one sprite and gives NumberHerolob1 a reference to each, while the body's collider relays to the
 * root. makeShield takes that finished body as its parent, so the shield shares the body's scale.
 */
#include "heroes/hero_look.hpp"

#include "engine/contacts/collider.hpp"
#include "engine/widgets/sprite.hpp"
#include "heroes/body_fade.hpp"
#include "heroes/chosen_hero_body.hpp"
#include "heroes/hero_bodies.hpp"
#include "heroes/one_of_eleven.hpp"
#include "ui/palette.hpp"

namespace hx {

GameObject& makeHeroBody(Scene& s, GameObject& root) {
  GameObject& body = s.create("HeroBody", &root);
  body.localScale = {3.0f, 3.0f, 3.0f};
  body.setTag("Player");
  // Draws nothing itself: its alpha is the body's visibility, passed on to the chosen look.
  body.add<Sprite>().order = 30;
  body.add<BodyFade>();
  auto& chosen = body.add<NumberHerolob1>();
  ObjectRef* cars[kHeroCount] = {&chosen.car1, &chosen.car2, &chosen.car3, &chosen.car4,  &chosen.car5, &chosen.car6,
                                 &chosen.car7, &chosen.car8, &chosen.car9, &chosen.car10, &chosen.car11};
  // Hero 1 stands in until the choice is read (and for a number out of range).
  for (int n = 1; n <= kHeroCount; ++n) {
    GameObject& car = addHeroLook(s, body, n, Space::World, 30);
    car.setActive(n == 1);
    *cars[n - 1] = car;
  }
  // The radius is in the body's own units: under the scale of 3, 0.05 becomes 0.15 in the root's
  // units.
  auto& collider = body.add<Collider>(CircleShape{{0.0f, 0.0f}, kHeroRadius}, true);
  collider.relay = root;
  return body;
}

GameObject& makeShield(Scene& s, GameObject& body) {
  GameObject& shield = s.create("Shield", &body);
  shield.setTag("Shield");
  auto& sprite = shield.add<Sprite>();
  // One above the 30 of the body and its looks.
  sprite.order = 31;
  sprite.glow = 0.04f;
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kShieldRadius}, palette::cyan.withAlpha(0.16f), 0.0f});
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kShieldRadius}, palette::cyan, kHeroRadius * 0.16f});
  // 0.05 * 1.45 = 0.0725, or 0.2175 after the body's scale, which leaves 0.0675 beyond the hero's
  // own circle.
  auto& collider = shield.add<Collider>(CircleShape{{0.0f, 0.0f}, kShieldRadius}, true);
  collider.priority = 1;
  shield.setActive(false);
  return shield;
}

}  // namespace hx
