#include "twoplayer/slow_time_power_up.hpp"

#include "core/haptics.hpp"
#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void Player2TimeSpeed::tick() {
  countDown();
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
  buzz(engine(), Buzz::Tick);
  begin();
  number = 1;
  other.destroy();
}

}  // namespace hx
