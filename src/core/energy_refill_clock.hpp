#pragma once
// Lives from launch to exit: keeps the screen awake and adds an energy point every 179 s of
// game time. Only one may exist; a copy made when its scene opens again removes itself.
#include "engine/core/component.hpp"

namespace hx {

class ScreenManager : public Component {
 public:
  static constexpr float kPeriod = 180.0f;
  float timeStart = kPeriod;

  void onCreate() override;
  void fixedStep() override;
};

}  // namespace hx
