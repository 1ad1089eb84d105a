#pragma once
// One hero card: keeps the hero's level key, shows level and price, enables choosing an owned
// hero, and on choice writes the free charges the hero brings to each run.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// The hero a new player starts with ("nrhero" names it first): always owned, so the hero the shop
// ticks as chosen is never one to buy.
inline constexpr int kStarterHero = 1;

// Stored hero level: 1 not owned, 2 owned at shown level 1, +1 per level-up. A tampered value
// below 1 reads as not owned; the starter hero reads as owned at least.
[[nodiscard]] int storedHeroLevel(const class Prefs& p, int number);
// What a hero's level key starts at: 2 for the starter hero, 1 for the rest.
[[nodiscard]] constexpr int firstHeroLevel(int number) noexcept { return number == kStarterHero ? 2 : 1; }

class ShopHeroall : public Component {
 public:
  int number = 1;
  Ref<Label> textlvl;
  Ref<Label> pricetext;
  int price = 0;
  int lvlhero = 0;
  int star = 1;
  Ref<Button> select;
  int statLitl = 0;
  int statTime = 0;
  int statDef = 0;

  void Vibor();

  void onStart() override { fixedStep(); }
  void fixedStep() override;
};

}  // namespace hx
