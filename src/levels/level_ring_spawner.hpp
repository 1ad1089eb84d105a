#pragma once
// The ring spawner of level scenes: the survival spawner's rule without its stage timer; the
// ring groups a level uses are fixed by the scene. It may also put a trophy on a ring.
#include "core/ring_spawn_rule.hpp"
#include "engine/core/scene.hpp"

namespace hx {

class SpawnerLevels : public RingSpawnRule {
 public:
  // Trophies: the template, and the chance in percent that a created ring carries one. It sits
  // at the ring's child "TrophyPoint", inside an opening, where passing the ring collects it.
  Prefab kubokPrefab;
  int kubokChance = 0;

  void tick() override;
};

}  // namespace hx
