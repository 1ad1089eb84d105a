#include "twoplayer/hero_controller.hpp"

#include "core/haptics.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/sprite.hpp"
#include "twoplayer/respawn.hpp"

namespace hx {

void DPlayer_2::LeftButtonDown() { left = true; }
void DPlayer_2::LeftButtonUp() { left = false; }
void DPlayer_2::RightButtonDown() { right = true; }
void DPlayer_2::RightButtonUp() { right = false; }

bool DPlayer_2::down() const {
  const auto* collider = object().get<Collider>();
  return collider && !collider->enabled();
}

void DPlayer_2::tick() {
  // A constant angle per tick: neither slow time nor the pace changes how fast a hero turns.
  const float step = engine().time().fixedDeltaTime();
  if (left) object().rotateAround({0.0f, 0.0f}, moveSpeedLeft * step);
  if (right) object().rotateAround({0.0f, 0.0f}, -moveSpeedRight * step);
}

void DPlayer_2::onTrigger(GameObject& other) {
  if (other.tag() != "Dead") return;
  auto* collider = object().get<Collider>();
  // Contacts of one step are delivered together: a hero already down stays counted once.
  if (collider && !collider->enabled()) return;
  buzz(engine(), Buzz::Hit);
  if (auto* sprite = object().get<Sprite>()) sprite->color = Color{255.0f, 255.0f, 255.0f, 0.0f};
  if (collider) collider->setEnabled(false);
  if (GameObject* o = RespawnPlayer.get())
    if (auto* respawn = o->get<hx::RespawnPlayer>()) respawn->NumberDead += 1;
}

void reviveHero(GameObject& hero, float r, float g, float b) {
  if (auto* sprite = hero.get<Sprite>()) sprite->color = Color{r, g, b, 255.0f};
  if (auto* collider = hero.get<Collider>()) collider->setEnabled(true);
}

}  // namespace hx
