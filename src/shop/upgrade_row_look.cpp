/*
 * Polls the stored level and effect each tick and redraws words, pips and tag only when either
 * differs from the pair last drawn. The price colour has its own cache, keyed to the button's
 * interactable flag, because coins can change while the level stays put.
 */
#include "shop/upgrade_row_look.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/sprite.hpp"
#include "ui/palette.hpp"
#include "ui/texts.hpp"

namespace hx {
void UpgradeRowLook::tick() {
  const Prefs& p = engine().prefs();
  const int lvl = p.getInt(levelKey);
  const int fx = p.getInt(effectKey);
  if (const Button* b = buy.get(); b && static_cast<int>(b->interactable) != affordable_) {
    affordable_ = b->interactable ? 1 : 0;
    if (Label* l = price.get()) l->color = b->interactable ? palette::gold : palette::dim;
  }
  if (lvl == shownLevel_ && fx == shownEffect_) return;
  shownLevel_ = lvl;
  shownEffect_ = fx;

  if (Label* l = effect.get()) {
    // A stored 0 with an offset of -1 gives -1, shown as 0; adding in long long keeps the sum from
    // overflowing int.
    const long long shown = std::max(0LL, static_cast<long long>(fx) + effectOffset);
    l->text = ui::fill(effectPatterns[ui::pluralForm(shown, russian ? ui::Lang::Ru : ui::Lang::En)], {std::to_string(shown)});
  }
  if (GameObject* o = pips.get())
    if (auto* sprite = o->get<Sprite>()) {
      // At level 3, layers 0 to 2 take the accent and the rest stay dark.
      const int lit = std::clamp(lvl, 0, kPips);
      for (int i = 0; i < static_cast<int>(sprite->layers.size()); ++i)
        sprite->layers[static_cast<std::size_t>(i)].color = i < lit ? accent : palette::deep.withAlpha(0.9f);
    }
  maxTag.setActive(lvl >= kPips);
}

}  // namespace hx
