/*
 * Turns a game event into one vibration pulse; an absent setting reads as 1, so pulses start out
 * on.
 */
#include "core/haptics.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void buzz(Engine& engine, Buzz what) {
  DeviceService& device = engine.device();
  if (!device.canVibrate() || engine.prefs().getInt(keys::vibration, 1) != 1) return;
  device.vibrate(what == Buzz::Hit ? kHitPulseMs : kTickPulseMs);
}

}  // namespace hx
