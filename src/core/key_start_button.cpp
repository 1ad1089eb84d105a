/*
 * Enables the object's button while the key balance covers the price, and hands a press to the
 * shared paid start, which checks the balance again.
 */
#include "core/key_start_button.hpp"

#include "core/keys.hpp"
#include "core/paid_start.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

void statminuskey::tick() {
  if (auto* b = object().get<Button>()) b->interactable = wallet::balance(engine().prefs(), keys::key) >= kPrice;
}

void statminuskey::klickenergi() { paid::start(engine(), SceneName, keys::key, kPrice); }

}  // namespace hx
