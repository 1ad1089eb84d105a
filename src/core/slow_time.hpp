#pragma once
// What the slow-time power-ups of the survival and two-player runs share: half the time scale
// for `maxTime` seconds of game time, with the run pace held off meanwhile. The countdown runs
// while `speedtime` is set; a pause clears it and a resume sets it again.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class SlowTime : public Component {
 public:
  float time = 0.0f;
  int maxTime = 0;
  ObjectRef timeSpeed;  // carries the run pace
  bool speedtime = false;

 protected:
  // Starts a full slow time.
  void begin();
  // Counts the running slow time down by the frame's game time.
  void countDown();
  void setPace(bool on) const;
};

}  // namespace hx
