#include "core/energy_top_bar.hpp"

#include <string>

#include "core/date_time_text.hpp"
#include "core/keys.hpp"
#include "core/offline_energy.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
namespace {

void put(const Ref<Label>& label, int value) {
  if (Label* l = label.get()) l->text = std::to_string(value);
}

}  // namespace

void HPBar::onCreate() {
  read();
  Prefs& p = engine().prefs();
  energy = wallet::addEnergy(p, regen::offlineCredit(p, engine().clock().utcNow(), regen::kBarSecondsPerPoint));
  SaveData();
}

void HPBar::fixedStep() {
  read();
  if (energy > maxenergy) energy = maxenergy;
  show();
  SaveData();
}

void HPBar::read() {
  const Prefs& p = engine().prefs();
  almaz = wallet::balance(p, keys::almaz);
  coin = wallet::balance(p, keys::coin);
  energy = wallet::energy(p);
  maxenergy = wallet::energyCap(p);
}

void HPBar::show() {
  put(coinText, coin);
  put(energyText, energy);
  put(almazText, almaz);
  put(maxenergyText, maxenergy);
}

void HPBar::SaveData() {
  Prefs& p = engine().prefs();
  // Coins and crystals go back as they were read this step: the bar never changes them, but a
  // fresh store gets their keys, as the level map always wrote them.
  p.setInt(keys::almaz, almaz);
  p.setInt(keys::coin, coin);
  regen::markSaved(p, engine().clock().utcNow());
  wallet::setEnergyCap(p, maxenergy);
  energy = wallet::setEnergyCapped(p, energy);
}

}  // namespace hx
