#pragma once
// The armour power-up: a shield around the hero that takes out the wall piece it meets,
// once per hit it still holds.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// On the hero body.
class ArmorItem : public Component {
 public:
  ObjectRef armor;
  float timeArmor = 0.0f;
  int maxArmor = 0;
  Ref<Button> skil;
  Ref<FillImage> fill;

  void armkliock();
  // Brings the shield and gauge in line with `timeArmor` now rather than at the next tick
  // (a resumed hero must not meet a wall before its shield is up).
  void refresh();

  void tick() override;
  void onTrigger(GameObject& other) override;
};

// On the shield: destroys the wall piece it touches and spends one hit.
class ArmorPlayer : public Component {
 public:
  ObjectRef record;

  void onTrigger(GameObject& other) override;
};

}  // namespace hx
