#pragma once
// Shows its label while energy is at or above the cap, where the countdown would be.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class FullEnergyTag : public Component {
 public:
  Ref<Label> text;

  void onCreate() override { tick(); }
  void tick() override;
};

}  // namespace hx
