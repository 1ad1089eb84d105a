/*
 * Enables the button on each tick by comparing stored energy with the price; a press leaves
 * payment and scene change to paid::start().
 */
#include "core/energy_start_button.hpp"

#include "core/keys.hpp"
#include "core/paid_start.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

void statminus::tick() {
  if (auto* b = object().get<Button>()) b->interactable = wallet::energy(engine().prefs()) >= kPrice;
}

void statminus::klickenergi() { paid::start(engine(), SceneName, keys::energy, kPrice); }

}  // namespace hx
