#pragma once
// The two-player run's pause: time scale 0 with the pace held off, both heroes' slow-time
// countdowns held, and a slow time under way carried on after the resume.
#include "core/run_pause.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class Player2PauseManager : public RunPause {
 public:
  ObjectRef right2, left2;
  ObjectRef timeSpeed;
  ObjectRef player, player2;
  bool speed12 = false;

  void PauseButton() override;
  void ResumeButton();
  void MenuButton();

 private:
  void setCountdowns(bool on) const;
};

// The three pickup flags back to 0: a run that ends must not hold pickups back elsewhere.
void clearPickupFlags(Engine& engine);

}  // namespace hx
