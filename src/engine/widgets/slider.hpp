#pragma once
// A horizontal slider: sits on an object whose Button is the track's touch area. A finger or
// the mouse on the track sets the value from its x; the arrow keys step it while it has focus.
// Its look (fill bar and knob) are child widgets that it moves to the value.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  // One arrow key press moves the value by this share of the range.
  float keyStep = 0.05f;
  // Optional look: a fill bar (its FillImage follows the share) and a knob moved along the track.
  ObjectRef fill;
  ObjectRef knob;
  std::function<void(float)> onValueChanged;

  [[nodiscard]] float value() const noexcept { return value_; }
  // Clamps to the range; `notify` false sets it quietly (a screen showing a stored value).
  void setValue(float v, bool notify = true);
  // Sets the value from a point on the canvas (x across the track).
  void pointAt(float canvasX);
  // One key step up (+1) or down (-1).
  void step(int direction);

  void onCreate() override;
  void tick() override;

 private:
  void layout();
  float value_ = 0.0f;
};

}  // namespace hx
