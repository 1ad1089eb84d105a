/*
 * Handles the buttons of a stage's pause and game-over panels. Pausing and resuming switch the
 * run's TimeSpeed component along with the panel, and retry and next stage both go through
 * paidLoad, which spends energy. The game-over handlers load by scene number and charge nothing.
 */
#include "levels/levels_pause_manager.hpp"

#include "core/keys.hpp"
#include "core/paid_start.hpp"
#include "core/run_pace.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "levels/stage_buttons.hpp"

namespace hx {
namespace {

void pace(const ObjectRef& ref, bool on) {
  if (GameObject* o = ref.get())
    if (auto* t = o->get<TimeSpeed>()) t->setEnabled(on);
}

}  // namespace

void LevelsPauseManager::PauseButton() {
  pace(timspedd, false);
  showPaused(true, {&centr});
}

void LevelsPauseManager::ResumeButton() {
  pace(timspedd, true);
  showPaused(false, {&centr});
}

void LevelsPauseManager::MenuButton() {
  engine().time().setTimeScale(1.0f);
  engine().loadScene("Menu");
  engine().prefs().setInt(keys::gs, 0);
}

void LevelsPauseManager::paidLoad(const std::string& scene) {
  // The scene is on its way out already: a second press of the frame pays nothing.
  if (engine().loadPending()) return;
  Prefs& p = engine().prefs();
  // Exactly 5 energy is enough; with 4 the nonenergy object appears and the stage stays loaded.
  if (wallet::energy(p) < kPrice) {
    nonenergy.setActive(true);
    return;
  }
  // A scene the game does not know costs nothing and changes nothing.
  if (!paid::start(engine(), scene, keys::energy, kPrice)) return;
  // These come after the start succeeded, so a refused one leaves the time scale and "gs"
  // untouched.
  engine().time().setTimeScale(1.0f);
  p.setInt(keys::gs, 0);
}

bool LevelsPauseManager::nextOpen() const { return stageOpen(engine().prefs(), nextDungeon, nextStage); }

void LevelsPauseManager::tick() {
  if (Button* b = nextButton.get()) b->interactable = nextOpen();
}

void LevelsPauseManager::nextlv() {
  // The button's interactable flag is only a copy refreshed by tick, so a direct call is checked
  // against the store again.
  if (!nextOpen()) return;
  paidLoad(nextlvl);
}
void LevelsPauseManager::ResButton() { paidLoad(curent); }

void LevelsGameOverButtonManager::MenuButton() { engine().loadScene(0); }
void LevelsGameOverButtonManager::RestartButton() { engine().loadScene(scene); }

}  // namespace hx
