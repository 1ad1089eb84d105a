#include "run/pause_manager.hpp"

#include "core/run_pace.hpp"
#include "engine/core/engine.hpp"
#include "run/run_coins.hpp"
#include "run/slow_time_power_up.hpp"

namespace hx {
void PauseManager::PauseButton() {
  panelPause.setActive(true);
  buttonPause.setActive(false);
  right.setActive(false);
  left.setActive(false);
  engine().time().setTimeScale(0.0f);
  auto* pace = timeSpeed.get<TimeSpeed>();
  auto* slow = player.get<PlayerTimeSpeed>();
  if (pace && !pace->timeSpeed) {
    if (slow) slow->speedtime = false;
    speed12 = true;
  } else {
    if (slow) slow->speedtime = false;
    if (pace) pace->timeSpeed = false;
    speed12 = false;
  }
}

void PauseManager::ResumeButton() {
  panelPause.setActive(false);
  buttonPause.setActive(true);
  right.setActive(true);
  left.setActive(true);
  auto* pace = timeSpeed.get<TimeSpeed>();
  auto* slow = player.get<PlayerTimeSpeed>();
  if (pace) pace->timeSpeed = true;
  engine().time().setTimeScale(1.0f);
  if (speed12) {
    if (slow) slow->speedtime = true;
    if (pace) pace->timeSpeed = false;
    speed12 = false;
  } else if (slow) {
    slow->speedtime = false;
  }
}

void PauseManager::MenuButton() {
  engine().time().setTimeScale(1.0f);
  engine().loadScene(0);
  if (auto* money = player.get<MoneyPlayer>()) {
    money->her = 1.0f;
    money->bankIfAsked();
  }
}

void PauseManager::onAppFocus(bool hasFocus) {
  if (hasFocus) return;
  const GameObject* panel = panelPause.get();
  const GameObject* button = buttonPause.get();
  // Already paused, or the run is over (its end hides the pause button).
  if ((panel && panel->activeSelf()) || !button || !button->activeSelf()) return;
  PauseButton();
}

}  // namespace hx
