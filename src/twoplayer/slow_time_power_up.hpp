#pragma once
// A two-player hero's slow time: the time scale at 0.5 with the run pace held off, for
// `maxTime` seconds of game time.
#include "core/slow_time.hpp"

namespace hx {

// On the hero.
class Player2TimeSpeed : public SlowTime {
 public:
  Player2TimeSpeed() { maxTime = 10; }

  // A slow time started by a pickup is running.
  [[nodiscard]] bool running() const noexcept { return number == 1; }

  void tick() override;
  void onTrigger(GameObject& other) override;

 private:
  int number = 0;
};

}  // namespace hx
