/*
 * Counts trigger contacts on the hero and turns the count into results in tick. RecordLevel
 * publishes stars under "gs" as the count meets each threshold; BonusRecord compares its count
 * with a target and marks its world won.
 */
#include "levels/level_scores.hpp"

#include <string>

#include "content/sound/sounds.hpp"
#include "core/float_text.hpp"
#include "core/haptics.hpp"
#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void RecordLevel::onCreate() { engine().prefs().setInt(keys::gs, 0); }

void RecordLevel::tick() {
  // Starting shown_ at -1 makes the first tick write "0"; it changes only once a label took the
  // text, so a label set later is still filled.
  if (shown_ != record)
    if (auto* l = textRecordNo.get()) {
      l->text = std::to_string(record);
      shown_ = record;
    }
  Prefs& p = engine().prefs();
  // The count can rest on a threshold for many ticks, writing the same stars again. Comparing with
  // the value before plays the sound only on the tick that raises it.
  const int before = p.getInt(keys::gs);
  if (record == st1) {
    star1.setActive(true);
    p.setInt(keys::gs, 1);
  }
  if (record == st2) {
    star2.setActive(true);
    p.setInt(keys::gs, 2);
  }
  if (record == st3) {
    star3.setActive(true);
    p.setInt(keys::gs, 3);
  }
  if (p.getInt(keys::gs) > before) playEffect(engine(), Sound::NewRecord);
}

void RecordLevel::onTrigger(GameObject& other) {
  if (other.tag() == "Record") {
    ++record;
  } else if (other.tag() == "kubok") {
    buzz(engine(), Buzz::Tick);
    other.destroy();
    Prefs& p = engine().prefs();
    wallet::add(p, keys::kubok, 1);
    p.setInt(keys::kubok1, p.getInt(keys::kubok1) + 1);
    playEffect(engine(), Sound::Coin);
  }
}

// A stage the player quit, or that was killed, after its first star leaves "gs" behind; read
// by the hero, it would end this level as a stage win that has no panel here.
void BonusRecord::onCreate() { engine().prefs().setInt(keys::gs, 0); }

std::string BonusRecord::progressText() const { return floatText(record) + " / " + floatText(norecord); }

void BonusRecord::tick() {
  if (shownRecord_ != record || shownTarget_ != norecord)
    if (auto* l = textRecordNo.get()) {
      l->text = progressText();
      shownRecord_ = record;
      shownTarget_ = norecord;
    }
  // numberOK is set before the callback, so further rings cannot win twice. A target left at 0 is
  // met on the first tick.
  if (record >= norecord && numberOK == 0) {
    numberOK = 1;
    engine().prefs().setInt(keys::NumberLevel(world_), 1);
    if (onWon)
      onWon();
    else
      engine().loadScene(0);
  }
}

void BonusRecord::onTrigger(GameObject& other) {
  if (other.tag() == "Record") record += 1.0f;
}

void RecordLevel5::onCreate() {
  // Overriding replaces the base version, so this call is what still clears "gs".
  BonusRecord::onCreate();
  norecord = static_cast<float>(engine().random().range(100, 150));
}

std::string RecordLevel5::progressText() const { return floatText(record) + " / ???"; }

}  // namespace hx
