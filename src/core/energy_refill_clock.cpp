#include "core/energy_refill_clock.hpp"

#include "core/countdown_text.hpp"
#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void ScreenManager::onCreate() {
  // A second countdown would double the regeneration.
  for (ScreenManager* other : engine().persistentScene().findComponents<ScreenManager>()) {
    if (other != this) {
      object().destroy();
      return;
    }
  }
  object().keepAcrossLoads();
  engine().device().keepScreenOn(true);
}

void ScreenManager::fixedStep() {
  Prefs& p = engine().prefs();
  timeStart -= engine().time().fixedDeltaTime();
  p.setString(keys::ttt, countdownText(timeStart));
  // Restarting at 1 rather than 0 makes the period 179 s.
  if (timeStart <= 1.0f) {
    timeStart = kPeriod;
    // Before the main menu wrote the first-run cap, a point would be cut to a cap of 0 and
    // the menu would then keep that 0 instead of giving the new player a full meter.
    if (!p.hasKey(keys::maxenergy)) return;
    wallet::addEnergy(p, 1);
  }
}

}  // namespace hx
