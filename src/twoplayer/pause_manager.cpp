/*
 * Pausing keeps holdPace's result in speed12, and resuming hands it to the countdowns and to
 * releasePace, so a slow time resumes only if one was held. Leaving for the menu skips that and
 * resets the time scale and flags instead.
 */
#include "twoplayer/pause_manager.hpp"

#include "core/keys.hpp"
#include "core/run_pace.hpp"
#include "core/slow_time.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
void clearPickupFlags(Engine& engine) {
  Prefs& p = engine.prefs();
  p.setInt(keys::ArmorNumber, 0);
  p.setInt(keys::LittleNumber, 0);
  p.setInt(keys::TimeNumber, 0);
}

void Player2PauseManager::setCountdowns(bool on) const {
  // Both heroes get the same value, whichever of them has a slow time.
  for (const ObjectRef* hero : {&player, &player2})
    if (auto* slow = hero->get<SlowTime>()) slow->speedtime = on;
}

void Player2PauseManager::PauseButton() {
  showPaused(true, {&right2, &left2});
  setCountdowns(false);
  speed12 = holdPace(timeSpeed.get<TimeSpeed>());
}

void Player2PauseManager::ResumeButton() {
  showPaused(false, {&right2, &left2});
  setCountdowns(speed12);
  releasePace(timeSpeed.get<TimeSpeed>(), speed12);
  speed12 = false;
}

void Player2PauseManager::MenuButton() {
  // Without this the menu would load with the pause's time scale of 0.
  engine().time().setTimeScale(1.0f);
  clearPickupFlags(engine());
  engine().loadScene(0);
}

}  // namespace hx
