/*
 * Places pickups on rings and takes them away again. One placer rolls at creation and instantiates
 * at most one prefab; the other also rolls at creation but acts on each tick, revealing an object
 * that already exists. The small components at the end watch their own stored flag and withdraw
 * their object when it is 1.
 */
#include "run/pickups.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void SpawnerLittleRandom::onCreate() {
  if (engine().prefs().getInt(keys::baf) != 0) return;
  Random& rnd = engine().random();
  RandomResp = rnd.range(1, 100);
  RandomSkill = rnd.range(0, 3);
  RandomPoint = rnd.range(0, 2);
  // A roll of 84 or less leaves the ring without a pickup.
  if (RandomResp <= 84) return;
  const auto skillIndex = static_cast<std::size_t>(RandomSkill);
  const auto pointIndex = static_cast<std::size_t>(RandomPoint);
  if (skillIndex >= skill.size() || pointIndex >= point.size()) return;
  GameObject* at = point[pointIndex].get();
  if (!at) return;
  GameObject& pickup = scene().instantiate(skill[skillIndex], {}, at);
  pickup.localScale = {1.0f, 1.0f, 1.0f};
  pickup.localPosition = {0.0f, 0.0f};
}

void SpawnerLittleRandom1::onCreate() {
  Random& rnd = engine().random();
  RandomZ = rnd.range(1, 18);
  RandomY = rnd.range(1, 4);
}

void SpawnerLittleRandom1::tick() {
  const Prefs& p = engine().prefs();
  if (p.getInt(keys::ArmorNumber) != 0 || p.getInt(keys::TimeNumber) != 0 || p.getInt(keys::LittleNumber) != 0)
    return;
  const ObjectRef* shown = nullptr;
  switch (RandomZ) {
    case 1: shown = &obj; break;
    case 2: shown = &obj2; break;
    case 3: shown = &obj3; break;
    // RandomZ is rolled once, so a value above 3 shows nothing on any later tick either.
    default: return;
  }
  const ObjectRef* where = nullptr;
  switch (RandomY) {
    case 1: where = &point1; break;
    case 2: where = &point2; break;
    case 3: where = &point3; break;
    default: return;
  }
  GameObject* pickup = shown->get();
  if (!pickup) return;  // already collected
  pickup->setActive(true);
  // Repeated on each tick, so the pickup follows its point when that moves.
  if (GameObject* at = where->get()) pickup->setWorldPosition(at->worldPosition());
}

void ObjectArmor::tick() {
  number = engine().prefs().getInt(keys::ArmorNumber);
  // Hidden rather than destroyed, unlike the other two, so the object can be activated again.
  if (number == 1) object().setActive(false);
}

void ObjectLittle::tick() {
  number = engine().prefs().getInt(keys::LittleNumber);
  if (number == 1) object().destroy();
}

void ObjectTime::tick() {
  number = engine().prefs().getInt(keys::TimeNumber);
  if (number == 1) object().destroy();
}

}  // namespace hx
