#pragma once
// The survival run's pause: freezes the run at time scale 0 with the pace held off, and
// remembers whether slow time was running so that resuming can carry it on.
#include "core/run_pause.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class PauseManager : public RunPause {
 public:
  ObjectRef timeSpeed;
  ObjectRef player;
  bool speed12 = false;

  void PauseButton() override;
  void ResumeButton();
  void MenuButton();
};

}  // namespace hx
