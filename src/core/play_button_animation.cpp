#include "core/play_button_animation.hpp"

#include "engine/core/engine.hpp"

namespace hx {

void PlayButtonAnimation::tick() {
  timer += engine().time().deltaTime();
  // At most one step per tick, and only once 0.01 s have gathered.
  if (timer < 0.01f) return;
  timer = 0.0f;
  if (up) {
    scale += 0.002f;
    if (scale >= 1.1f) up = false;
  } else {
    scale -= 0.002f;
    if (scale <= 1.0f) up = true;
  }
  object().localScale = {scale, scale, 0.0f};
}

}  // namespace hx
