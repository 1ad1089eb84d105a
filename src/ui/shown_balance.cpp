/*
 * Polls the stored number on every tick and rewrites the label only when it differs from the last
 * one written.
 */
#include "ui/shown_balance.hpp"

#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "ui/texts.hpp"

namespace hx::ui {

void ShownBalance::tick() {
  const long long now = wallet::balance(engine().prefs(), key);
  if (now == shown_) return;
  if (Label* l = label.get()) {
    l->text = ui::fill(pattern, {std::to_string(now)});
    // Remembered only once written, so a missing label is tried again next tick.
    shown_ = now;
  }
}

}  // namespace hx::ui
