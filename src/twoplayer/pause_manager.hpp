#pragma once
// The two-player run's pause: time scale 0 with the pace held off, both heroes' slow-time
// countdowns held, and a slow time under way carried on after the resume.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class Player2PauseManager : public Component {
 public:
  ObjectRef panelPause;
  ObjectRef buttonPause;
  ObjectRef right, left, right2, left2;
  ObjectRef timeSpeed;
  ObjectRef player, player2;
  bool speed12 = false;

  void PauseButton();
  void ResumeButton();
  void MenuButton();

  // Going to the background pauses a run in play.
  void onAppFocus(bool hasFocus) override;

 private:
  void showTurnButtons(bool on) const;
  void setCountdowns(bool on) const;
};

// The three pickup flags back to 0: a run that ends must not hold pickups back elsewhere.
void clearPickupFlags(Engine& engine);

}  // namespace hx
