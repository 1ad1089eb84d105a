#pragma once
// The tutorial's chain of steps, driven by the stored step "tut".
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Tutoriall : public Component {
 public:
  Ref<Button> lang1;
  Ref<Button> lang2;
  std::vector<ObjectRef> gamObj;   // index 0: what shows before the first step
  std::vector<Ref<Button>> butObj;  // each step's button, same indexing

  // Each step's button.
  void tutPlus();
  void tick() override;
};

}  // namespace hx
