#include "twoplayer/slow_time_power_up.hpp"

#include "content/sound/sounds.hpp"
#include "core/keys.hpp"
#include "core/run_pace.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void Player2TimeSpeed::setPace(bool on) const {
  if (GameObject* o = timeSpeed.get())
    if (auto* pace = o->get<TimeSpeed>()) pace->timeSpeed = on;
}

void Player2TimeSpeed::tick() {
  if (time > 0.0f && speedtime) time -= engine().time().deltaTime();
  // A countdown landing exactly on 0 (or a scene length of 0) must still end, or the run
  // would stay slowed with the pace off for good.
  if (time < 0.0f || (number == 1 && speedtime && time <= 0.0f)) {
    time = 0.0f;
    number = 0;
    setPace(true);
  }
  engine().prefs().setInt(keys::TimeNumber, number == 1 ? 1 : 0);
}

void Player2TimeSpeed::onTrigger(GameObject& other) {
  if (other.tag() != "time") return;
  time = static_cast<float>(maxTime);
  setPace(false);
  engine().time().setTimeScale(0.5f);
  number = 1;
  speedtime = true;
  playEffect(engine(), Sound::PowerUp);
  other.destroy();
}

}  // namespace hx
