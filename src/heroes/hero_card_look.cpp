/*
 * Redraws a hero card when its level, chosen state or charges differ from those last drawn. Each
 * tick reads them from the prefs, compares them with the remembered copies and stops there if
 * nothing changed.
 */
#include "heroes/hero_card_look.hpp"

#include <algorithm>
#include <string>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/sprite.hpp"
#include "heroes/hero_card.hpp"
#include "ui/palette.hpp"

namespace hx {
namespace {

// Sets the alpha rather than multiplying it, so going back to 1 undoes the dimming whatever came
// before.
void fadeTree(GameObject& o, float a) {
  if (auto* s = o.get<Sprite>()) s->color.a = a;
  for (GameObject* c : o.children()) fadeTree(*c, a);
}

}  // namespace

void HeroCardLook::tick() {
  const Prefs& p = engine().prefs();
  const int level = storedHeroLevel(p, number);
  const bool chosen = p.getInt(keys::nrhero) == number;
  if (Label* c = caption.get()) {
    const std::string lang = p.getString(keys::lang);
    if (lang != "en" && lang != "ru") c->text = level >= 2 ? upFor : buyFor;
  }
  // The chosen hero brings what was stored when it was chosen (a level-up counts once it is
  // chosen again); any other brings what choosing it now would store, its first level if not owned.
  const long long perStat = std::max(1, level - 1);
  // A hero not chosen, at stored level 4 with a stat of 2, shows 2 * 3 = 6. The products are long
  // long, so a huge level does not wrap.
  const std::array<long long, 3> values =
      chosen ? std::array<long long, 3>{wallet::balance(p, keys::litlhero), wallet::balance(p, keys::timhero),
                                        wallet::balance(p, keys::defhero)}
             : std::array<long long, 3>{statLitl * perStat, statTime * perStat, statDef * perStat};
  // The caption is set above this check because the language is not among the values compared.
  // `first_` lets the first pass through.
  if (!first_ && level == level_ && chosen == chosen_ && values == shown_) return;
  first_ = false;
  level_ = level;
  chosen_ = chosen;
  shown_ = values;

  const bool owned = level >= 2;
  lock.setActive(!owned);
  if (GameObject* b = body.get()) fadeTree(*b, owned ? 1.0f : 0.4f);
  for (std::size_t i = 0; i < charges.size(); ++i)
    if (Label* l = charges[i].get()) {
      // Caps the text at nine digits; shown_ keeps the full value.
      l->text = std::to_string(std::min<long long>(values[i], 999999999LL));
      l->text.insert(l->text.begin(), '+');
    }
  if (Panel* c = card.get()) {
    c->border = chosen ? palette::gold : accent;
    c->borderWidth = chosen ? 4.0f : 2.0f;
  }
  if (Button* b = choose.get()) b->caption = chosen ? chosenWord : pick;
}

}  // namespace hx
