/*
 * Writes the stored key balance into a label every fixed step, skipping an empty reference.
 */
#include "core/key_balance.hpp"

#include <string>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void Menukey::fixedStep() {
  if (Label* l = key.get()) l->text = std::to_string(wallet::balance(engine().prefs(), keys::key));
}

}  // namespace hx
