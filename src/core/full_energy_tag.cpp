/*
 * Switches the label by its alpha alone, leaving the object's active state as it is: 99 of 100
 * hides it.
 */
#include "core/full_energy_tag.hpp"

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void FullEnergyTag::tick() {
  if (Label* l = text.get()) {
    const Prefs& p = engine().prefs();
    l->alpha = wallet::energy(p) >= wallet::energyCap(p) ? 1.0f : 0.0f;
  }
}

}  // namespace hx
