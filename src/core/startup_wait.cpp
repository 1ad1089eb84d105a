/*
 * Schedules one delayed call at creation, which then picks the scene to load from the stored
 * tutorial progress.
 */
#include "core/startup_wait.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void LodingLoby1::onCreate() { callLater(&LodingLoby1::Lod, kWaitSeconds); }

void LodingLoby1::Lod() {
  if (engine().prefs().getInt(keys::tut) >= 2)
    engine().loadScene("Menu");
  else
    engine().loadScene("Menu 1");
}

}  // namespace hx
