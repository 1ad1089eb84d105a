/*
 * Asks the ad service again on each tick, so the label follows every change.
 */
#include "services/video_hint.hpp"

#include "engine/core/engine.hpp"

namespace hx {

void VideoHint::tick() {
  Label* l = text.get();
  if (!l) return;
  const bool on = engine().ads().isReady();
  l->text = on ? ready : waiting;
  l->color = on ? readyColor : waitingColor;
}

}  // namespace hx
