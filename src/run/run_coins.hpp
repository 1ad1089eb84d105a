#pragma once
// The run's coins: counted on contact, shown, and banked into "Coins" once when the run is left.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// On the hero body.
class MoneyPlayer : public Component {
 public:
  int moneyGame = 0;
  Ref<Label> textMoneyGame;
  // 1 asks for the coins to be banked, 2 is idle.
  float her = 2.0f;

  // Banks now if asked to. The leave buttons call it right after setting `her`, so the
  // coins are in the store before the scene goes, whatever ticks are left in the frame.
  // A run banks once: a second leave button in the same frame asks again but adds nothing.
  void bankIfAsked();

  void tick() override;
  void onTrigger(GameObject& other) override;

 private:
  int shown_ = -1;
  bool banked_ = false;
};

}  // namespace hx
