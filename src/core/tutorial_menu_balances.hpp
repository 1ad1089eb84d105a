#pragma once
// The tutorial menu's wallet labels.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Menu1 : public Component {
 public:
  Ref<Label> textMoney;
  Ref<Label> textCrystal;

  void onStart() override { fixedStep(); }
  void fixedStep() override;
};

}  // namespace hx
