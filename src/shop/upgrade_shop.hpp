#pragma once
// The upgrade shop: three rows (shrink, armour, slow time) that buy power-up levels for coins.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Shop : public Component {
 public:
  // The last level: 19 purchases from the first.
  static constexpr int kMaxLevel = 20;

  int lvllittle = 0;
  int pricelittle = 0;
  Ref<Label> textLvlLittle;
  Ref<Label> textPriceLittle;
  ObjectRef buttonLittle;
  int lvlarm = 0;
  int pricearm = 0;
  Ref<Label> textLvlArmor;
  Ref<Label> textPriceArmor;
  ObjectRef buttonArmor;
  int lvltime = 0;
  int pricetime = 0;
  Ref<Label> textLvlTime;
  Ref<Label> textPriceTime;
  ObjectRef buttonTime;

  void LittleButton();
  void ArmorButton();
  void TimeButton();

  void onStart() override { tick(); }
  void tick() override;
};

}  // namespace hx
