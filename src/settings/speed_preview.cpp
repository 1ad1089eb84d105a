/*
 * Moves a dot round a circle, one way for a leg and then back, rereading the stored speeds on each
 * tick so that a changed slider shows at once.
 */
#include "settings/speed_preview.hpp"

#include <cmath>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void SpeedPreview::tick() {
  Engine& e = engine();
  clock_ += e.time().unscaledDeltaTime();
  // Subtracting rather than zeroing keeps the overshoot, so the legs do not drift.
  if (clock_ >= 2.0f * legSeconds) clock_ -= 2.0f * legSeconds;
  const bool left = clock_ < legSeconds;
  const float speed = e.prefs().getFloat(left ? keys::msl : keys::msr);
  angle_ += (left ? 1.0f : -1.0f) * speed * e.time().fixedDeltaTime();
  angle_ = std::fmod(angle_, 360.0f);
  if (GameObject* d = dot.get()) {
    const float rad = angle_ * 3.14159265f / 180.0f;
    d->localPosition = {radius * std::cos(rad), radius * std::sin(rad)};
  }
}

}  // namespace hx
