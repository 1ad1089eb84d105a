#include "heroes/hero_buy_button.hpp"

#include <string>

#include "core/keys.hpp"
#include "core/prices.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "heroes/hero_card.hpp"

namespace hx {

void Shopbutthero::fixedStep() {
  const Prefs& p = engine().prefs();
  const int a = storedHeroLevel(p, number);
  price = purse::price(a, star);
  lvlhero = a;
  if (Label* l = pricetext.get()) l->text = std::to_string(price);

  if (Label* l = textup.get()) {
    const std::string lang = p.getString(keys::lang);
    const bool owned = a >= 2;
    if (lang == "en") l->text = owned ? "Up for" : "Buy for";
    else if (lang == "ru") l->text = owned ? "Улучшить за" : "Купить за";
  }
  // Disabled for good once short: the scene's first state is the only one that enables it.
  if (wallet::balance(p, keys::almaz) < price)
    if (Button* b = butBuy.get()) b->interactable = false;
}

void Shopbutthero::lvlupim() {
  Prefs& p = engine().prefs();
  // The price of the level as stored now: a second press before the next step pays the next level.
  const int a = storedHeroLevel(p, number);
  if (!wallet::spend(p, keys::almaz, purse::price(a, star))) return;
  // From the level as read, so a tampered level below 1 still ends owned.
  const std::string key = keys::lvlhero(number);
  p.setInt(key, a);
  purse::raise(p, key, 1);
}

}  // namespace hx
