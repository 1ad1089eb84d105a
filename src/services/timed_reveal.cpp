#include "services/timed_reveal.hpp"

namespace hx {

void offinvok2::onCreate() {
  if (GameObject* g = gob.get()) g->localScale = {0.0f, 0.0f, 0.0f};
  object().localScale = {1.0f, 1.0f, 1.0f};
  callLater(&offinvok2::test, kRevealSeconds);
}

void offinvok2::test() {
  if (GameObject* g = gob.get()) g->localScale = {1.0f, 1.0f, 1.0f};
  object().setActive(false);
}

}  // namespace hx
