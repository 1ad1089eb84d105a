/*
 * Keeps a clamped value in step with a track button, a fill image and a knob. Pointer and key
 * input both end in setValue, which stores the value, lays out the visuals and then notifies.
 */
#include "engine/widgets/slider.hpp"

#include <algorithm>

#include "engine/widgets/widgets.hpp"

namespace hx {

void Slider::setValue(float v, bool notify) {
  // The range may run backwards, but std::clamp needs its low bound first.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  const float clamped = std::clamp(v, lo, hi);
  const bool changed = clamped != value_;
  value_ = clamped;
  layout();
  if (notify && changed && onValueChanged) onValueChanged(value_);
}

void Slider::pointAt(float canvasX) {
  const Button* track = object().get<Button>();
  if (!track || maxValue == minValue) return;
  const CanvasRect r = rectOf(*track);
  if (r.half.x <= 0.0f) return;
  // A track centred at 100 with half width 50 turns x = 125 into 75 / 100 = 0.75.
  const float share = std::clamp((canvasX - (r.center.x - r.half.x)) / (2.0f * r.half.x), 0.0f, 1.0f);
  setValue(minValue + share * (maxValue - minValue));
}

void Slider::step(int direction) { setValue(value_ + static_cast<float>(direction) * keyStep * (maxValue - minValue)); }

void Slider::onCreate() {
  if (Button* track = object().get<Button>()) {
    track->clickSound = false;
    track->onPointer = [this](Vec2 p) { pointAt(p.x); };
    track->onStep = [this](int direction) { step(direction); };
  }
  layout();
}

void Slider::tick() { layout(); }

void Slider::layout() {
  if (!owner()) return;
  const float share = maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
  const Button* track = object().get<Button>();
  const float width = track ? track->size.x : 0.0f;
  if (GameObject* f = fill.get())
    if (auto* image = f->get<FillImage>()) image->fillAmount = share;
  // Measured from the track's middle: width 200 and share 0.75 put the knob at +50.
  if (GameObject* k = knob.get()) k->localPosition.x = (share - 0.5f) * width;
}

}  // namespace hx
