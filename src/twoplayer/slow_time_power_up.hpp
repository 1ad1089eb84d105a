#pragma once
// A two-player hero's slow time: the time scale at 0.5 with the run pace held off, for
// `maxTime` seconds of game time.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

// On the hero.
class Player2TimeSpeed : public Component {
 public:
  float time = 0.0f;
  int maxTime = 10;
  ObjectRef timeSpeed;
  // The countdown runs; the pause holds it.
  bool speedtime = false;

  // A slow time started by a pickup is running.
  [[nodiscard]] bool running() const noexcept { return number == 1; }

  void tick() override;
  void onTrigger(GameObject& other) override;

 private:
  void setPace(bool on) const;
  int number = 0;
};

}  // namespace hx
