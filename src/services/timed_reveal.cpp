/*
 * Collapses `gob` by scale instead of deactivating it; one delayed call then restores it and
 * deactivates the component's own object.
 */
#include "services/timed_reveal.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace hx {

void offinvok2::onCreate() {
  if (GameObject* g = gob.get()) g->localScale = {0.0f, 0.0f, 0.0f};
  object().localScale = {1.0f, 1.0f, 1.0f};
  callLater(&offinvok2::test, kRevealSeconds);
}

void offinvok2::tick() {
  waited_ += engine().time().deltaTime();
  // Half full after 1 s; the cap holds when a frame overshoots 2 s.
  if (FillImage* f = ring.get()) f->fillAmount = std::min(1.0f, waited_ / kRevealSeconds);
}

void offinvok2::test() {
  if (GameObject* g = gob.get()) g->localScale = {1.0f, 1.0f, 1.0f};
  object().setActive(false);
}

}  // namespace hx
