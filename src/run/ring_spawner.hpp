#pragma once
// The survival run's ring spawner: opens four more groups of ring shapes as the run goes on.
#include "core/ring_spawn_rule.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

// The stage groups are the rule's groups.
class Spawner : public RingSpawnRule {
 public:
  float timeStage = 0.0f;
  ObjectRef textStage1, textStage2, textStage3, textStage4, textStage5;
  int numberStage2Mission = 0;
  int numberStage3Mission = 0;
  int numberStage4Mission = 0;
  int numberStage5Mission = 0;

  void onCreate() override;
  void tick() override;

  [[nodiscard]] bool stageOpen(int stage) const noexcept { return groupOpen(stage); }

 private:
  void reach(int stage);
};

}  // namespace hx
