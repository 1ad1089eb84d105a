/*
 * Rolls once, on creation, whether a run offers a bonus gate and which of two worlds it leads to;
 * tick then applies that roll, and a gate touched by the hero records its world as open.
 */
#include "levels/gates.hpp"

#include "core/keys.hpp"
#include "content/sound/sounds.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void GateRoller::onCreate() {
  Engine& e = engine();
  // The upper bound is excluded: odds of 4 draw 1 to 4, and odds of 1 always draw 1.
  ZRandom = e.random().range(1, odds_ + 1);
  ZYRandom = e.random().range(1, 3);
  firstCopy() = e.prefs().getInt(keys::NumberGameLevel(firstWorld_));
  secondCopy() = e.prefs().getInt(keys::NumberGameLevel(firstWorld_ + 1));
}

void GateRoller::tick() {
  if (ZRandom != 1) return;
  if (ZYRandom == 1 && firstCopy() == 0) {
    levelgameRandom.setActive(true);
    level2gameRandom.setActive(false);
  }
  if (ZYRandom == 2 && secondCopy() == 0) {
    level2gameRandom.setActive(true);
    levelgameRandom.setActive(false);
  }
}

void GateBase::onTrigger(GameObject& other) {
  if (other.tag() != "Player") return;
  numberlevel = 1;
  engine().prefs().setInt(keys::NumberGameLevel(world_), 1);
  playEffect(engine(), Sound::Stage);
  object().destroy();
}

}  // namespace hx
