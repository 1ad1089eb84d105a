/*
 * Ties a slider to one stored float. The stored value goes into the slider before the handler is
 * attached, and from then on each reported change is written straight to the preferences.
 */
#include "settings/sliders.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/slider.hpp"

namespace hx {

void StoredSlider::onCreate() {
  Prefs& prefs = engine().prefs();
  if (writeDefault_ && !prefs.hasKey(key_)) prefs.setFloat(key_, firstRun_);
  if (auto* slider = object().get<Slider>()) {
    slider->setValue(prefs.getFloat(key_), false);
    slider->onValueChanged = [this](float v) { SetVolume(v); };
  }
}

void StoredSlider::SetVolume(float vol) { engine().prefs().setFloat(key_, vol); }

// The base keeps only a view of the key, so its text must outlive the slider. The number counts
// only when the last argument is true.
mSpeedL::mSpeedL() noexcept : StoredSlider(keys::msl, kDefaultTurnSpeed, true) {}
mSpeedR::mSpeedR() noexcept : StoredSlider(keys::msr, kDefaultTurnSpeed, true) {}
audioSlider::audioSlider() noexcept : StoredSlider(keys::volume, 0.0f, false) {}
soundSlider::soundSlider() noexcept : StoredSlider(keys::svol, 0.0f, false) {}

}  // namespace hx
