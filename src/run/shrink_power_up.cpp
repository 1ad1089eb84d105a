/*
 * Halves the hero's scale on a pickup or a button click and restores it when `time` reaches
 * maxTime. The stored `baf` value is 1 from the start until that end.
 */
#include "run/shrink_power_up.hpp"

#include "content/sound/sounds.hpp"
#include "core/haptics.hpp"
#include "core/keys.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void LittlePlayer::tick() {
  Prefs& p = engine().prefs();
  maxTime = p.hasKey(keys::MaxTimeLittle) ? p.getInt(keys::MaxTimeLittle) : 10;
  if (time > 0.0f) {
    time += engine().time().deltaTime();
    if (auto* b = skil.get()) b->interactable = false;
    if (auto* f = fill.get()) f->fillAmount = maxTime != 0 ? 1.0f - time / static_cast<float>(maxTime) : 0.0f;
  }
  if (time >= static_cast<float>(maxTime)) {
    time = 0.0f;
    object().localScale = {3.0f, 3.0f, 3.0f};
    p.setInt(keys::baf, 0);
    // lTotal is the stock SkillNr writes each tick, so the button returns only while a charge is
    // left.
    if (p.getInt(keys::lTotal) >= 1)
      if (auto* b = skil.get()) b->interactable = true;
  }
}

void LittlePlayer::start() {
  object().localScale = {1.5f, 1.5f, 1.5f};
  // 0 means idle, so counting starts at 1: a maxTime of 10 gives 9 seconds. Starting again midway
  // restarts the count.
  time = 1.0f;
  playEffect(engine(), Sound::PowerUp);
  engine().prefs().setInt(keys::baf, 1);
}

void LittlePlayer::onTrigger(GameObject& other) {
  if (other.tag() != "Little") return;
  buzz(engine(), Buzz::Tick);
  start();
  other.destroy();
}

void LittlePlayer::litlklick() { start(); }

}  // namespace hx
