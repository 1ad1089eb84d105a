#pragma once
// A two-player hero's shrink: half size from a pickup until its clock reaches `maxTime`.
#include "engine/core/component.hpp"

namespace hx {

// On the hero, whose normal scale is 3.
class Little2Player : public Component {
 public:
  int maxTime = 5;

  // The shrink clock: 0 when idle, from 1 up to `maxTime` while small.
  [[nodiscard]] float clock() const noexcept { return time; }

  void tick() override;
  void onTrigger(GameObject& other) override;

 private:
  float time = 0.0f;
  int number = 0;
};

}  // namespace hx
