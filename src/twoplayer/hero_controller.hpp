#pragma once
// A hero of the two-player run: turns under its own pair of buttons, and goes down (invisible,
// meeting nothing) on a ring wall instead of ending the run.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

// On the hero's object, which also carries its sprite and its contact shape.
class DPlayer_2 : public Component {
 public:
  float moveSpeedLeft = 600.0f;
  float moveSpeedRight = 600.0f;
  bool left = false;
  bool right = false;
  ObjectRef RespawnPlayer;

  void LeftButtonDown();
  void LeftButtonUp();
  void RightButtonDown();
  void RightButtonUp();

  // Down: the contact shape is off (it is what makes the hero meet nothing).
  [[nodiscard]] bool down() const;

  void tick() override;
  void onTrigger(GameObject& other) override;
};

// Brings a down hero up: tint, contact shape back on.
void reviveHero(GameObject& hero, float r, float g, float b);

}  // namespace hx
