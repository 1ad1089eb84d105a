#pragma once
// The survival run's ring spawner: opens four more groups of ring shapes as the run goes on.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace hx {

class Spawner : public Component {
 public:
  ObjectRef obj;
  float spawnRate = 1.0f;
  // hexagonPrefab ... hexagonPrefab20: templates 1-4 are stage 1, 5-8 stage 2, and so on.
  std::array<Prefab, 20> hexagonPrefab;
  float nextTimeToSpawn = 0.0f;
  int RandomStage1 = 0;
  float timeStage = 0.0f;
  bool stage1 = true;
  bool stage2 = false;
  bool stage3 = false;
  bool stage4 = false;
  bool stage5 = false;
  ObjectRef textStage1, textStage2, textStage3, textStage4, textStage5;
  int numberStage2Mission = 0;
  int numberStage3Mission = 0;
  int numberStage4Mission = 0;
  int numberStage5Mission = 0;

  void onCreate() override;
  void tick() override;

  [[nodiscard]] bool stageOpen(int stage) const noexcept;
  // The stage group of template r (1..20).
  [[nodiscard]] static int groupOf(int r) noexcept { return (r - 1) / 4 + 1; }

 private:
  void reach(int stage);
};

}  // namespace hx
