/*
 * Starts a half-speed spell and counts its remaining time down.
 */
#include "core/slow_time.hpp"

#include "content/sound/sounds.hpp"
#include "core/run_pace.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"

namespace hx {

void SlowTime::begin() {
  time = static_cast<float>(maxTime);
  playEffect(engine(), Sound::PowerUp);
  // The pace would otherwise set its own scale over the 0.5 on its next tick.
  setPace(false);
  engine().time().setTimeScale(0.5f);
  speedtime = true;
}

void SlowTime::countDown() {
  // The last step can take time below 0.
  if (time > 0.0f && speedtime) time -= engine().time().deltaTime();
}

void SlowTime::setPace(bool on) const {
  if (GameObject* o = timeSpeed.get())
    if (auto* pace = o->get<TimeSpeed>()) pace->timeSpeed = on;
}

}  // namespace hx
