/*
 * Copies the stored countdown text to the label on each fixed step and switches the label's object
 * off at the energy cap.
 */
#include "core/energy_countdown.hpp"

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void energhiaSeconds::fixedStep() {
  Label* label = tttext.get();
  if (!label) return;
  const Prefs& p = engine().prefs();
  label->text = p.getString(keys::ttt);
  if (wallet::energy(p) >= wallet::energyCap(p)) label->object().setActive(false);
}

}  // namespace hx
