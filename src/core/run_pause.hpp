#pragma once
// What the pause of every run shares: the pause panel shown over a frozen run (time scale 0)
// with the pause and turn buttons hidden, and back; and going to the background pauses a run
// in play, as the pause button would.
#include <initializer_list>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class TimeSpeed;

class RunPause : public Component {
 public:
  ObjectRef panelPause;
  ObjectRef buttonPause;
  ObjectRef right;
  ObjectRef left;

  virtual void PauseButton() = 0;
  void onAppFocus(bool hasFocus) override;

 protected:
  // Shows the panel (or takes it away) with `turns` beside right and left, and stops time (or
  // lets it run).
  void showPaused(bool paused, std::initializer_list<const ObjectRef*> turns = {});
  // Holds the run pace off for the pause. True when it was already off: a slow time was under
  // way, and the resume carries it on.
  [[nodiscard]] static bool holdPace(TimeSpeed* pace);
  // The pace after the pause: on, or still off for the slow time carried on.
  static void releasePace(TimeSpeed* pace, bool slowTimeCarried);
};

}  // namespace hx
