#include "run/slow_time_power_up.hpp"

#include "core/haptics.hpp"
#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void PlayerTimeSpeed::tick() {
  Prefs& p = engine().prefs();
  // A run opened before the menu wrote the first-run values still gets the first-run length.
  maxTime = p.hasKey(keys::MaxTime) ? p.getInt(keys::MaxTime) : 5;
  if (time > 0.0f && speedtime) {
    countDown();
    if (auto* b = skil.get()) b->interactable = false;
    if (auto* f = fill.get()) f->fillAmount = maxTime != 0 ? time / static_cast<float>(maxTime) : 0.0f;
  }
  // A length of 0 (a tampered value) must end at once rather than leave the game slowed for good.
  if (time < 0.0f || (speedtime && time <= 0.0f)) {
    time = 0.0f;
    p.setInt(keys::baf, 0);
    setPace(true);
    speedtime = false;
    if (p.getInt(keys::tTotal) >= 1)
      if (auto* b = skil.get()) b->interactable = true;
  }
}

void PlayerTimeSpeed::start() {
  begin();
  engine().prefs().setInt(keys::baf, 1);
}

void PlayerTimeSpeed::onTrigger(GameObject& other) {
  if (other.tag() != "time") return;
  buzz(engine(), Buzz::Tick);
  start();
  other.destroy();
}

void PlayerTimeSpeed::klicktime() { start(); }

}  // namespace hx
