#pragma once
// The run pace: raises the global time scale step by step over a long run.
#include "engine/core/component.hpp"

namespace hx {

class TimeSpeed : public Component {
 public:
  float time = 0.0f;
  bool timeSpeed = true;

  void tick() override;
  // The scale the schedule sets after `seconds` of scheduled game time.
  [[nodiscard]] static float scaleAt(float seconds) noexcept;
};

}  // namespace hx
