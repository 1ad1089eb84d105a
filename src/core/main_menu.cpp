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
  Utils::SetDateTime(p, keys::LastSaveTime, now);
  energy = wallet::addEnergy(p, credit);
}

// The first frame may come before the first fixed step; the labels should not show their
// scene text even then.
void Menu::onStart() { showBalances(); }

void Menu::fixedStep() {
  showBalances();
  Prefs& p = engine().prefs();
  if (p.getInt(keys::coin) < 0) p.setInt(keys::coin, 0);
}

void Menu::showBalances() {
  const Prefs& p = engine().prefs();
  show(textMoney, p.getInt(keys::coin));
  show(textCrystal, p.getInt(keys::almaz));
  show(eng, p.getInt(keys::energy));
  show(maxEng, p.getInt(keys::maxenergy));
  show(textKubok, p.getInt(keys::kubok));
}

}  // namespace hx
