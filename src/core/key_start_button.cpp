#include "core/key_start_button.hpp"

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

void statminuskey::tick() {
  if (auto* b = object().get<Button>()) b->interactable = engine().prefs().getInt(keys::key) >= kPrice;
}

void statminuskey::klickenergi() {
  Prefs& p = engine().prefs();
  if (wallet::balance(p, keys::key) < kPrice) return;
  if (engine().loadScene(SceneName)) wallet::spend(p, keys::key, kPrice);
}

}  // namespace hx
