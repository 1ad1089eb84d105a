#pragma once
// Pays fixed amounts of coins, keys and crystals; a calendar day button carries one.
#include "engine/core/component.hpp"

namespace hx {

class RewardItem : public Component {
 public:
  RewardItem() = default;
  RewardItem(int k, int c, int a) : key(k), coin(c), almaz(a) {}
  int key = 0;
  int coin = 0;
  int almaz = 0;

  void day();
};

}  // namespace hx
