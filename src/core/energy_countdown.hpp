#pragma once
// The countdown to the next energy point ("ttt"); its label goes away once energy is full and
// stays away while the scene lives. Put this on another object than the label it hides.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class energhiaSeconds : public Component {
 public:
  Ref<Label> tttext;

  void onStart() override { fixedStep(); }
  void fixedStep() override;
};

}  // namespace hx
