#pragma once
// The top bar of the screens that cost energy: crystals, coins, energy and its cap. It credits
// the time away at one point per 300 s when it opens, and saves the balances every fixed step.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class HPBar : public Component {
 public:
  Ref<Label> almazText;
  int almaz = 0;
  Ref<Label> coinText;
  int coin = 0;
  Ref<Label> energyText;
  int energy = 0;
  int maxenergy = 0;
  Ref<Label> maxenergyText;

  void onCreate() override;
  void onStart() override { show(); }
  void fixedStep() override;

 private:
  void read();
  void show();
  void SaveData();
};

}  // namespace hx
