#pragma once
// An upgrade row's words and bar: the effect it gives now, twenty pips lit up to its level, the
// price dimmed while the coins fall short.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class UpgradeRowLook : public Component {
 public:
  static constexpr int kPips = 20;
  std::string levelKey;
  std::string effectKey;
  // Added to the stored effect for the words (shrink lasts one second less than its limit).
  int effectOffset = 0;
  // "shield takes {} hit" for 1, then for a few and for many (the forms Russian counts with).
  std::array<std::string, 3> effectPatterns;
  bool russian = false;
  Ref<Label> effect;
  ObjectRef pips;    // a sprite with one layer per level
  ObjectRef maxTag;  // shown at the last level, where the buy button is gone
  Ref<Button> buy;
  Ref<Label> price;
  Color accent{};

  void onStart() override { tick(); }
  void tick() override;

 private:
  int shownLevel_ = -1;
  int shownEffect_ = -1;
  int affordable_ = -1;
};

}  // namespace hx
