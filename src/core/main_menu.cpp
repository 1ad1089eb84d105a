#include "core/main_menu.hpp"

#include <string>

#include "core/date_time_text.hpp"
#include "core/first_run.hpp"
#include "core/keys.hpp"
#include "core/offline_energy.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
namespace {

void show(const Ref<Label>& label, int value) {
  if (Label* l = label.get()) l->text = std::to_string(value);
}

}  // namespace

void Menu::resScen() { engine().loadScene("Menu"); }

void Menu::resScenTutorrial() { engine().loadScene("Menu 1"); }

void Menu::onCreate() {
  Prefs& p = engine().prefs();
  firstRun::writeMissing(p);

  const SysTime now = engine().clock().utcNow();
  // Also cuts an energy that was above the cap before the credit.
  const int credit = regen::offlineCredit(p, now, regen::kMenuSecondsPerPoint);
  regen::markSaved(p, now);
  energy = wallet::addEnergy(p, credit);
}

// The first frame may come before the first fixed step; the labels should not show their
// scene text even then.
void Menu::onStart() { showBalances(); }

void Menu::fixedStep() {
  showBalances();
  wallet::mendNegatives(engine().prefs());
}

void Menu::showBalances() {
  const Prefs& p = engine().prefs();
  show(textMoney, wallet::balance(p, keys::coin));
  show(textCrystal, wallet::balance(p, keys::almaz));
  show(eng, wallet::balance(p, keys::energy));
  show(maxEng, wallet::balance(p, keys::maxenergy));
  show(textKubok, wallet::balance(p, keys::kubok));
}

}  // namespace hx
