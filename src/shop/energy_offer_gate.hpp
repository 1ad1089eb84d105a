#pragma once
// The energy shop's two energy offers at their limit: shown faded once energy reaches it,
// and a press that the shop would refuse says why instead of doing nothing.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class BuyEnergyAds;
class Toast;

class EnergyOfferGate : public Component {
 public:
  Ref<BuyEnergyAds> shop;
  Ref<Button> video;
  Ref<Button> coins;
  Ref<Toast> toast;
  std::string atLimitText;
  std::string needCoinsText;

  // Bound to the two offers in place of the shop's own operations, which they call.
  void pressVideo();
  void pressCoins();

  void onStart() override { tick(); }
  void tick() override;

 private:
  [[nodiscard]] bool atLimit() const;
  void say(const std::string& why);
};

}  // namespace hx
