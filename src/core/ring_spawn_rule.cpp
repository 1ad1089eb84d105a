/*
 * Makes a ring from a randomly drawn template once the due time has come.
 */
#include "core/ring_spawn_rule.hpp"

#include "engine/core/engine.hpp"

namespace hx {

bool RingSpawnRule::groupOpen(int group) const noexcept {
  switch (group) {
    case 1: return stage1;
    case 2: return stage2;
    case 3: return stage3;
    case 4: return stage4;
    case 5: return stage5;
    default: return false;
  }
}

GameObject* RingSpawnRule::spawnDue() {
  Engine& e = engine();
  if (e.time().gameTime() < static_cast<double>(nextTimeToSpawn)) return nullptr;
  RandomStage1 = e.random().range(1, 21);
  // A closed group leaves nextTimeToSpawn alone, so the next call draws again. A draw of 7 is
  // group (7 - 1) / 4 + 1 = 2.
  if (!groupOpen(groupOf(RandomStage1))) return nullptr;
  GameObject* at = obj.get();
  GameObject& ring =
      scene().instantiate(hexagonPrefab[static_cast<std::size_t>(RandomStage1 - 1)], at ? at->worldPosition() : Vec2{});
  // Counted from now, so a late ring does not bring the next one sooner.
  nextTimeToSpawn = static_cast<float>(e.time().gameTime()) + 1.0f / spawnRate;
  return &ring;
}

}  // namespace hx
