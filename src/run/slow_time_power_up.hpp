#pragma once
// The slow-time power-up: half the time scale for a while, with the run pace held off.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// On the hero body.
class PlayerTimeSpeed : public Component {
 public:
  float time = 0.0f;
  int maxTime = 0;
  ObjectRef timeSpeed;
  bool speedtime = false;
  Ref<Button> skil;
  Ref<FillImage> fill;

  void klicktime();

  void tick() override;
  void onTrigger(GameObject& other) override;

 private:
  void start();
  void setPace(bool on) const;
};

}  // namespace hx
