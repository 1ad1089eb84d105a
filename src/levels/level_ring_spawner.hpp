#pragma once
// The ring spawner of level scenes: the survival spawner's rule without its stage timer; the
// ring groups a level uses are fixed by the scene. It may also put a trophy on a ring.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace hx {

class SpawnerLevels : public Component {
 public:
  ObjectRef obj;
  float spawnRate = 1.0f;
  // hexagonPrefab ... hexagonPrefab20, in groups 1-4, 5-8, 9-12, 13-16, 17-20.
  std::array<Prefab, 20> hexagonPrefab;
  float nextTimeToSpawn = 0.0f;
  int RandomStage1 = 0;
  bool stage1 = true;
  bool stage2 = false;
  bool stage3 = false;
  bool stage4 = false;
  bool stage5 = false;
  // Trophies: the template, and the chance in percent that a created ring carries one. It sits
  // at the ring's child "TrophyPoint", inside an opening, where passing the ring collects it.
  Prefab kubokPrefab;
  int kubokChance = 0;

  void tick() override;
  [[nodiscard]] bool groupOpen(int group) const noexcept;
};

}  // namespace hx
