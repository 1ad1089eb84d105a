#pragma once
// The slow-time power-up: half the time scale for a while, with the run pace held off.
#include "core/slow_time.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// On the hero body.
class PlayerTimeSpeed : public SlowTime {
 public:
  Ref<Button> skil;
  Ref<FillImage> fill;

  void klicktime();

  void tick() override;
  void onTrigger(GameObject& other) override;

 private:
  void start();
};

}  // namespace hx
