#pragma once
// The hero shop's choice: the selection tick of each card and the handlers that record the hero.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class ShopHero : public Component {
 public:
  ObjectRef tick1, tick2, tick3, tick4, tick5, tick6, tick7, tick8, tick9, tick10, tick11;
  int NumberCar = 0;

  void Hero1() { choose(1); }
  void Hero2() { choose(2); }
  void Hero3() { choose(3); }
  void Hero4() { choose(4); }
  void Hero5() { choose(5); }
  void Hero6() { choose(6); }
  void Hero7() { choose(7); }
  void Hero8() { choose(8); }
  void Hero9() { choose(9); }
  void Hero10() { choose(10); }
  void Hero11() { choose(11); }

  void onCreate() override;
  void fixedStep() override;

 private:
  void choose(int k);
};

// The select handler of hero k (1..11), for binding buttons in a loop.
using HeroHandler = void (ShopHero::*)();
[[nodiscard]] HeroHandler heroHandler(int k);

}  // namespace hx
