#include "levels/levels_pause_manager.hpp"

#include "core/keys.hpp"
#include "core/run_pace.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
namespace {

void pace(const ObjectRef& ref, bool on) {
  if (GameObject* o = ref.get())
    if (auto* t = o->get<TimeSpeed>()) t->setEnabled(on);
}

}  // namespace

void LevelsPauseManager::PauseButton() {
  pace(timspedd, false);
  panelPause.setActive(true);
  buttonPause.setActive(false);
  centr.setActive(false);
  right.setActive(false);
  left.setActive(false);
  engine().time().setTimeScale(0.0f);
}

void LevelsPauseManager::ResumeButton() {
  pace(timspedd, true);
  panelPause.setActive(false);
  buttonPause.setActive(true);
  right.setActive(true);
  left.setActive(true);
  centr.setActive(true);
  engine().time().setTimeScale(1.0f);
}

void LevelsPauseManager::MenuButton() {
  engine().time().setTimeScale(1.0f);
  engine().loadScene("Menu");
  engine().prefs().setInt(keys::gs, 0);
}

void LevelsPauseManager::paidLoad(const std::string& scene) {
  Prefs& p = engine().prefs();
  const int energy = p.getInt(keys::energy);
  if (energy < kPrice) {
    nonenergy.setActive(true);
    return;
  }
  // A scene the game does not know costs nothing and changes nothing.
  if (!engine().loadScene(scene)) return;
  p.setInt(keys::energy, energy - kPrice);
  engine().time().setTimeScale(1.0f);
  p.setInt(keys::gs, 0);
}

void LevelsPauseManager::nextlv() { paidLoad(nextlvl); }
void LevelsPauseManager::ResButton() { paidLoad(curent); }

void LevelsPauseManager::onAppFocus(bool hasFocus) {
  if (hasFocus) return;
  const GameObject* panel = panelPause.get();
  const GameObject* button = buttonPause.get();
  if ((panel && panel->activeSelf()) || !button || !button->activeSelf()) return;
  PauseButton();
}

void LevelsGameOverButtonManager::MenuButton() { engine().loadScene(0); }
void LevelsGameOverButtonManager::RestartButton() { engine().loadScene(scene); }

}  // namespace hx
