#include "twoplayer/pause_manager.hpp"

#include "core/keys.hpp"
#include "core/run_pace.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "twoplayer/slow_time_power_up.hpp"

namespace hx {
void clearPickupFlags(Engine& engine) {
  Prefs& p = engine.prefs();
  p.setInt(keys::ArmorNumber, 0);
  p.setInt(keys::LittleNumber, 0);
  p.setInt(keys::TimeNumber, 0);
}

void Player2PauseManager::showTurnButtons(bool on) const {
  for (const ObjectRef* b : {&left, &right, &left2, &right2}) b->setActive(on);
}

void Player2PauseManager::setCountdowns(bool on) const {
  for (const ObjectRef* hero : {&player, &player2})
    if (auto* slow = hero->get<Player2TimeSpeed>()) slow->speedtime = on;
}

void Player2PauseManager::PauseButton() {
  panelPause.setActive(true);
  buttonPause.setActive(false);
  showTurnButtons(false);
  engine().time().setTimeScale(0.0f);
  auto* pace = timeSpeed.get<TimeSpeed>();
  setCountdowns(false);
  if (pace && !pace->timeSpeed) {
    speed12 = true;
  } else {
    if (pace) pace->timeSpeed = false;
    speed12 = false;
  }
}

void Player2PauseManager::ResumeButton() {
  panelPause.setActive(false);
  buttonPause.setActive(true);
  showTurnButtons(true);
  engine().time().setTimeScale(1.0f);
  auto* pace = timeSpeed.get<TimeSpeed>();
  if (speed12) {
    setCountdowns(true);
    if (pace) pace->timeSpeed = false;
    speed12 = false;
  } else {
    setCountdowns(false);
    if (pace) pace->timeSpeed = true;
  }
}

void Player2PauseManager::MenuButton() {
  engine().time().setTimeScale(1.0f);
  clearPickupFlags(engine());
  engine().loadScene(0);
}

void Player2PauseManager::onAppFocus(bool hasFocus) {
  if (hasFocus) return;
  const GameObject* panel = panelPause.get();
  const GameObject* button = buttonPause.get();
  // Already paused, or the run is over (both heroes down hide the pause button).
  if ((panel && panel->activeSelf()) || !button || !button->activeSelf()) return;
  PauseButton();
}

}  // namespace hx
