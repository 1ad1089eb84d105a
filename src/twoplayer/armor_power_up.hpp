#pragma once
// A two-player hero's shield: whole charges, one per pickup, each breaking one wall piece,
// and a broken piece scores for the pair.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

// On the hero.
class ArmorItem2Player : public Component {
 public:
  ObjectRef armor;
  int timeArmor = 0;

  // Shows or hides the shield and writes "ArmorNumber" for the charges held now.
  void refresh();

  void tick() override;
  void onTrigger(GameObject& other) override;

 private:
  int number = 0;
};

// On the shield object.
class Armor2Player : public Component {
 public:
  ObjectRef record;
  ObjectRef can;

  void onTrigger(GameObject& other) override;
};

}  // namespace hx
