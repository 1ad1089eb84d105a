#include "shop/upgrade_shop.hpp"

#include <string>
#include <string_view>

#include "core/keys.hpp"
#include "core/prices.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
namespace {

void show(const Ref<Label>& label, int value) {
  if (Label* l = label.get()) {
    std::string text = std::to_string(value);
    if (l->text != text) l->text = std::move(text);
  }
}

void gate(const ObjectRef& button, int level, int price, int coins) {
  GameObject* o = button.get();
  if (!o) return;
  // Only hidden here: a row at the last level stays without its button.
  if (level >= Shop::kMaxLevel && o->activeSelf()) o->setActive(false);
  if (auto* b = o->get<Button>()) b->interactable = coins >= price;
}

// The price and the cap from the level as stored now, not as the last tick saw it: two presses
// before the next tick would buy two levels at one price, past the last level.
void buy(Prefs& p, std::string_view effectKey, int step, std::string_view levelKey) {
  const int level = p.getInt(levelKey);
  if (level >= Shop::kMaxLevel) return;
  if (!wallet::spend(p, keys::coin, purse::price(level, level))) return;
  purse::raise(p, effectKey, step);
  purse::raise(p, levelKey, 1);
  p.setInt(keys::sk1, 1);
}

}  // namespace

void Shop::tick() {
  const Prefs& p = engine().prefs();
  lvlarm = p.getInt(keys::lvlarm);
  lvllittle = p.getInt(keys::lvllittle);
  lvltime = p.getInt(keys::lvltime);
  pricetime = purse::price(lvltime, lvltime);
  pricelittle = purse::price(lvllittle, lvllittle);
  pricearm = purse::price(lvlarm, lvlarm);

  show(textLvlArmor, lvlarm);
  show(textLvlLittle, lvllittle);
  show(textLvlTime, lvltime);
  show(textPriceArmor, pricearm);
  show(textPriceLittle, pricelittle);
  show(textPriceTime, pricetime);

  const int coins = wallet::balance(p, keys::coin);
  gate(buttonLittle, lvllittle, pricelittle, coins);
  gate(buttonArmor, lvlarm, pricearm, coins);
  gate(buttonTime, lvltime, pricetime, coins);
}

void Shop::LittleButton() { buy(engine().prefs(), keys::MaxTimeLittle, 5, keys::lvllittle); }
void Shop::ArmorButton() { buy(engine().prefs(), keys::MaxArmor, 1, keys::lvlarm); }
void Shop::TimeButton() { buy(engine().prefs(), keys::MaxTime, 2, keys::lvltime); }

}  // namespace hx
