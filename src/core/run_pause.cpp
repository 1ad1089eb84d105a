/*
 * Switches the panel, the buttons and the time scale together, and holds the run pace off so that
 * it cannot restart a frozen run. The result of holdPace is what releasePace needs on resume.
 */
#include "core/run_pause.hpp"

#include "core/run_pace.hpp"
#include "engine/core/engine.hpp"

namespace hx {

void RunPause::showPaused(bool paused, std::initializer_list<const ObjectRef*> turns) {
  panelPause.setActive(paused);
  buttonPause.setActive(!paused);
  right.setActive(!paused);
  left.setActive(!paused);
  for (const ObjectRef* b : turns) b->setActive(!paused);
  engine().time().setTimeScale(paused ? 0.0f : 1.0f);
}

bool RunPause::holdPace(TimeSpeed* pace) {
  // A null pace falls through and counts as no slow time.
  if (pace && !pace->timeSpeed) return true;
  if (pace) pace->timeSpeed = false;
  return false;
}

void RunPause::releasePace(TimeSpeed* pace, bool slowTimeCarried) {
  if (pace) pace->timeSpeed = !slowTimeCarried;
}

void RunPause::onAppFocus(bool hasFocus) {
  // Regaining focus does not resume the run.
  if (hasFocus) return;
  const GameObject* panel = panelPause.get();
  const GameObject* button = buttonPause.get();
  // Already paused, or the run is over (its end hides the pause button).
  if ((panel && panel->activeSelf()) || !button || !button->activeSelf()) return;
  PauseButton();
}

}  // namespace hx
