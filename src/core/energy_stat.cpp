/*
 * Copies the stored energy and its cap into two labels every fixed step; a label whose reference
 * is empty is skipped.
 */
#include "core/energy_stat.hpp"

#include <string>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void EnergyStat::fixedStep() {
  const Prefs& p = engine().prefs();
  if (Label* l = eng.get()) l->text = std::to_string(wallet::energy(p));
  if (Label* l = maxEng.get()) l->text = std::to_string(wallet::energyCap(p));
}

}  // namespace hx
