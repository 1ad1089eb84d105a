#pragma once
// The "Share" and "Watch Replay" buttons of a run's end: shown once the run is over, one hands
// the run's share code to the player (the clipboard, or the page's share sheet) and says so,
// the other plays the run back.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {
class Toast;
}

namespace hx::replay {

class ShareOffer : public Component {
 public:
  ObjectRef button;
  ObjectRef watchButton;
  Ref<Toast> toast;
  std::string sharedText;  // what the toast says once the code is on its way

  void tick() override;
  void Share();
  void Watch();
};

}  // namespace hx::replay
