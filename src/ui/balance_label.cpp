/*
 * Polls one stored integer and rewrites the label when it changes.
 */
#include "ui/balance_label.hpp"

#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "ui/texts.hpp"

namespace hx {

void BalanceLabel::tick() {
  const int v = engine().prefs().getInt(key);
  // first_ lets an initial 0 be drawn, though it equals shown_.
  if (!first_ && v == shown_) return;
  if (Label* l = label.get()) {
    l->text = ui::fill(pattern, {std::to_string(v)});
    shown_ = v;
    first_ = false;
  }
}

}  // namespace hx
