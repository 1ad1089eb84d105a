#include "heroes/hero_card.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/keys.hpp"
#include "core/prices.hpp"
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

// stat x shown level; a tampered huge level must not wrap the count.
std::int32_t charges(int stat, int storedLevel) {
  const std::int64_t v = static_cast<std::int64_t>(stat) * (static_cast<std::int64_t>(storedLevel) - 1);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

int storedHeroLevel(const Prefs& p, int number) {
  return std::max(firstHeroLevel(number), p.getInt(keys::lvlhero(number)));
}

void ShopHeroall::fixedStep() {
  Prefs& p = engine().prefs();
  const std::string key = keys::lvlhero(number);
  if (!p.hasKey(key)) p.setInt(key, firstHeroLevel(number));
  const int a = storedHeroLevel(p, number);
  price = purse::price(a, star);
  lvlhero = a;
  show(textlvl, a - 1);
  show(pricetext, price);
  if (Button* b = select.get()) b->interactable = a >= 2;
}

void ShopHeroall::Vibor() {
  Prefs& p = engine().prefs();
  // The level as stored now, and only for a hero that is owned, as the choose button shows.
  const int a = storedHeroLevel(p, number);
  if (a < 2) return;
  lvlhero = a;
  p.setInt(keys::defhero, charges(statDef, a));
  p.setInt(keys::timhero, charges(statTime, a));
  p.setInt(keys::litlhero, charges(statLitl, a));
}

}  // namespace hx
