/*
 * Moves waiting coins to the wallet and keeps the button, hint and amount in line with the stored
 * balance.
 */
#include "core/coin_bank.hpp"

#include <algorithm>
#include <string>

#include "content/sound/sounds.hpp"
#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

// Refreshes at once, so the emptied bank shows without waiting for the next step.
void Bank::Collect() {
  if (wallet::moveAll(engine().prefs(), keys::Coins, keys::coin) > 0) playEffect(engine(), Sound::Coin);
  fixedStep();
}

void Bank::fixedStep() {
  // A tampered negative bank shows as empty; nothing can be collected from it.
  const int waiting = std::max(0, wallet::balance(engine().prefs(), keys::Coins));
  if (Button* b = collectButton.get()) b->interactable = waiting > 0;
  if (waiting == shown_) return;
  if (Label* h = hint.get()) h->text = waiting > 0 ? readyText : emptyText;
  // shown_ changes only once the amount is written, so a missing label is tried again next step.
  if (Label* l = textBank.get()) {
    l->text = std::to_string(waiting);
    shown_ = waiting;
  }
}

}  // namespace hx
