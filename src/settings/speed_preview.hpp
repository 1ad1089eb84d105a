#pragma once
// A small hero that turns the way the stored speeds would turn it: left for a while at "msl",
// then right at "msr", by speed x fixed step degrees each frame tick, as a run's hero does.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class SpeedPreview : public Component {
 public:
  ObjectRef dot;  // moved round the object's centre
  float radius = 70.0f;
  float legSeconds = 1.2f;  // how long each way

  void tick() override;
  [[nodiscard]] float angle() const noexcept { return angle_; }

 private:
  float angle_ = 90.0f;
  float clock_ = 0.0f;
};

}  // namespace hx
