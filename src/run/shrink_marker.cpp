/*
 * Pulses the ring sprite while the body is active and below 95% of normalScale (2.85 for 3), and
 * otherwise makes it transparent.
 */
#include "run/shrink_marker.hpp"

#include <cmath>

#include "engine/core/engine.hpp"

namespace hx {

void ShrinkMarker::tick() {
  const GameObject* b = body.get();
  Sprite* r = ring.get();
  if (!r) return;
  const bool small = b && b->activeInHierarchy() && b->localScale.x < normalScale * 0.95f;
  if (!small) {
    r->color.a = 0.0f;
    phase_ = 0.0f;
    return;
  }
  phase_ += engine().time().unscaledDeltaTime() * 6.0f;
  // Alpha swings between 0.2 and 0.9 around 0.55.
  r->color.a = 0.55f + 0.35f * std::sin(phase_);
}

}  // namespace hx
