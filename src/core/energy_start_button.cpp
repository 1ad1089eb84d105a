#include "core/energy_start_button.hpp"

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

void statminus::tick() {
  if (auto* b = object().get<Button>()) b->interactable = engine().prefs().getInt(keys::energy) >= kPrice;
}

void statminus::klickenergi() {
  Prefs& p = engine().prefs();
  if (wallet::balance(p, keys::energy) < kPrice) return;
  // The load happens after this frame, so the payment is always recorded; a scene name the
  // game does not know costs nothing.
  if (engine().loadScene(SceneName)) wallet::spend(p, keys::energy, kPrice);
}

}  // namespace hx
