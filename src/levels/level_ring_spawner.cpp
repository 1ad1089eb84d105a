/*
 * Each tick asks the shared spawn rule for a ring and may hang a trophy on the one it returns.
 */
#include "levels/level_ring_spawner.hpp"

#include "engine/core/engine.hpp"

namespace hx {

void SpawnerLevels::tick() {
  GameObject* ring = spawnDue();
  if (!ring) return;
  if (kubokChance > 0 && kubokPrefab.build && engine().random().range(0, 100) < kubokChance)
    if (GameObject* spot = ring->child("TrophyPoint")) scene().instantiate(kubokPrefab, {}, spot);
}

}  // namespace hx
