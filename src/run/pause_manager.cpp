/*
 * Pausing clears the slow-time flag and keeps what holdPace returned; resuming hands that value to
 * the pace and the flag, then clears it. Leaving for the menu first restores time scale 1.
 */
#include "run/pause_manager.hpp"

#include "core/run_pace.hpp"
#include "core/slow_time.hpp"
#include "engine/core/engine.hpp"
#include "run/run_coins.hpp"

namespace hx {
void PauseManager::PauseButton() {
  showPaused(true);
  if (auto* slow = player.get<SlowTime>()) slow->speedtime = false;
  speed12 = holdPace(timeSpeed.get<TimeSpeed>());
}

void PauseManager::ResumeButton() {
  showPaused(false);
  releasePace(timeSpeed.get<TimeSpeed>(), speed12);
  if (auto* slow = player.get<SlowTime>()) slow->speedtime = speed12;
  speed12 = false;
}

void PauseManager::MenuButton() {
  engine().time().setTimeScale(1.0f);
  engine().loadScene(0);
  if (auto* money = player.get<MoneyPlayer>()) {
    money->her = 1.0f;
    money->bankIfAsked();
  }
}

}  // namespace hx
