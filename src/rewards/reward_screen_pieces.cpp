/*
 * Small parts that keep a reward screen in step with its state: a button's fill follows whether it
 * can be pressed, rows close up, and a badge's dot follows its due test.
 */
#include "rewards/reward_screen_pieces.hpp"

#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

void FillWhenEnabled::tick() {
  if (auto* b = object().get<Button>()) b->fill = b->interactable ? fill : fill.withAlpha(0.0f);
}

void fillWhenEnabled(Button& b) {
  b.fill = kSolidButton;
  b.object().add<FillWhenEnabled>();
}

void RowStack::tick() {
  float y = top;
  for (const ObjectRef& r : rows) {
    GameObject* row = r.get();
    // A hidden row takes no step: with the second of three hidden, the third stands at top - step.
    if (!row || !row->activeSelf()) continue;
    row->localPosition.y = y;
    y -= step;
  }
}

void RewardBadge::refresh() {
  const bool on = due && due();
  if (GameObject* d = dot.get(); d && d->activeSelf() != on) d->setActive(on);
}

void RewardBadge::tick() {
  // Four looks a second are plenty for a badge.
  sinceCheck_ += engine().time().unscaledDeltaTime();
  if (sinceCheck_ < 0.25f) return;
  sinceCheck_ = 0.0f;
  refresh();
}

}  // namespace hx
