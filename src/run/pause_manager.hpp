#pragma once
// The survival run's pause: freezes the run at time scale 0 with the pace held off, and
// remembers whether slow time was running so that resuming can carry it on.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class PauseManager : public Component {
 public:
  ObjectRef panelPause;
  ObjectRef buttonPause;
  ObjectRef right;
  ObjectRef left;
  ObjectRef timeSpeed;
  ObjectRef player;
  bool speed12 = false;

  void PauseButton();
  void ResumeButton();
  void MenuButton();

  // Going to the background pauses a run in play, as the pause button would.
  void onAppFocus(bool hasFocus) override;
};

}  // namespace hx
