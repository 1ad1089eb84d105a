#pragma once
// The shrink power-up: the hero is half its size for a while.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// On the hero body, whose normal scale is 3.
class LittlePlayer : public Component {
 public:
  float time = 0.0f;
  int maxTime = 0;
  Ref<Button> skil;
  Ref<FillImage> fill;

  void litlklick();

  void tick() override;
  void onTrigger(GameObject& other) override;

 private:
  void start();
};

}  // namespace hx
