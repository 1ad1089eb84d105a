#pragma once
// The key balance, wherever a screen shows it.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Menukey : public Component {
 public:
  Ref<Label> key;

  void onStart() override { fixedStep(); }
  void fixedStep() override;
};

}  // namespace hx
