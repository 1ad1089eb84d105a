/*
 * The clock doubles as the running state: tick advances it only above 0, and at maxTime restores
 * the scale and clears the stored flag.
 */
#include "twoplayer/shrink_power_up.hpp"

#include "content/sound/sounds.hpp"
#include "core/haptics.hpp"
#include "core/keys.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void Little2Player::tick() {
  if (time > 0.0f) time += engine().time().deltaTime();
  if (time >= static_cast<float>(maxTime)) {
    time = 0.0f;
    object().localScale = {3.0f, 3.0f, 3.0f};
    number = 0;
    engine().prefs().setInt(keys::LittleNumber, 0);
  } else {
    engine().prefs().setInt(keys::LittleNumber, number == 1 ? 1 : 0);
  }
}

void Little2Player::onTrigger(GameObject& other) {
  if (other.tag() != "Little") return;
  buzz(engine(), Buzz::Tick);
  object().localScale = {1.5f, 1.5f, 1.5f};
  // Starting at 1 arms the clock, so a maxTime of 5 gives 4 seconds; another pickup while small
  // restarts it.
  time = 1.0f;
  number = 1;
  playEffect(engine(), Sound::PowerUp);
  other.destroy();
}

}  // namespace hx
