#pragma once
// A hero card's buy / level-up button, its caption and price.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Shopbutthero : public Component {
 public:
  int number = 1;
  Ref<Label> textup;
  Ref<Label> pricetext;
  int price = 0;
  int lvlhero = 0;
  int star = 1;
  Ref<Button> butBuy;

  void lvlupim();

  void onStart() override { fixedStep(); }
  void fixedStep() override;
};

}  // namespace hx
