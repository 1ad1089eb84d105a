#pragma once
// The tutorial's chain of steps, driven by the stored step "tut"; once the tutorial is behind the
// player, a replay of it counts its own steps and leaves "tut" as it is.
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
  // The screen's way out beside the steps; hidden on the last step, whose own button leaves.
  ObjectRef skip;

  // Shows the steps from `step` on without reading or writing "tut".
  void replayFrom(int step) noexcept { replay_ = step; }
  [[nodiscard]] bool replaying() const noexcept { return replay_ > 0; }
  // The step on show: the replay's own, or the stored one.
  [[nodiscard]] int step() const;

  // Each step's button.
  void tutPlus();
  // Leaves for the main menu. A player who leaves at the first step has seen the tutorial as
  // far as they want: "tut" becomes 2, so the start-up opens the main menu from then on.
  void leave();
  void tick() override;

 private:
  int replay_ = 0;
};

}  // namespace hx
