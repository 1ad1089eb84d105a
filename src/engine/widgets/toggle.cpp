/*
 * Keeps a boolean state and mirrors it onto the Button of the same object; changes go through
 * setIsOn, which repaints the button before it reports.
 */
#include "engine/widgets/toggle.hpp"

#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

void Toggle::setIsOn(bool on, bool notify) {
  const bool changed = on != on_;
  on_ = on;
  look();
  if (notify && changed && onValueChanged) onValueChanged(on_);
}

void Toggle::onCreate() {
  if (Button* b = object().get<Button>()) b->onClick = [this] { setIsOn(!on_); };
  look();
}

void Toggle::look() {
  // A state set before there is an owner is only stored; onCreate calls look again and paints it.
  if (!owner()) return;
  Button* b = object().get<Button>();
  if (!b) return;
  const std::string& caption = on_ ? onCaption : offCaption;
  if (!caption.empty()) b->caption = caption;
  b->accent = on_ ? onAccent : offAccent;
}

}  // namespace hx
