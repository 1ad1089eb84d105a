#pragma once
// The temporary shop: single power-up charges for coins and keys for crystals.
#include "engine/core/component.hpp"

namespace hx {

class ShopVremenii : public Component {
 public:
  static constexpr int kTimePrice = 200;
  static constexpr int kLitlePrice = 200;
  static constexpr int kDefPrice = 300;
  static constexpr int kKeyPrice = 30;

  void buyTime();
  void buyLitle();
  void buyDef();
  void buyKey();
};

}  // namespace hx
