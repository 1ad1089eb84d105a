/*
 * Enables the button while enough keys are held and, on a press, loads the scene and takes the
 * price.
 */
#include "core/statminuskey.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

void statminuskey::tick() {
  if (auto* b = object().get<Button>()) b->interactable = engine().prefs().getInt(keys::key) >= kPrice;
}

void statminuskey::klickenergi() {
  Prefs& p = engine().prefs();
  const int keysHeld = p.getInt(keys::key);
  if (keysHeld < kPrice) return;
  // Keys are taken only when the load was accepted.
  if (engine().loadScene(SceneName)) p.setInt(keys::key, keysHeld - kPrice);
}

}  // namespace hx
