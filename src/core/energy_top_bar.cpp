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
  energy = wallet::saturatedAdd(
      energy, regen::offlineCredit(engine().prefs(), engine().clock().utcNow(), regen::kBarSecondsPerPoint));
  if (energy > maxenergy) energy = maxenergy;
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
  almaz = p.getInt(keys::almaz);
  coin = p.getInt(keys::coin);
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
  p.setInt(keys::almaz, almaz);
  p.setInt(keys::coin, coin);
  Utils::SetDateTime(p, keys::LastSaveTime, engine().clock().utcNow());
  p.setInt(keys::energy, energy);
  p.setInt(keys::maxenergy, maxenergy);
}

}  // namespace hx
