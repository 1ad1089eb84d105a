#include "run/survival_score.hpp"

#include "content/sound/sounds.hpp"
#include "core/float_text.hpp"
#include "core/keys.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void RecordPlayer::onCreate() {
  Prefs& p = engine().prefs();
  norecord = p.getFloat(keys::Record);
  bestBefore_ = norecord;
  // A level stage killed after its first star leaves "gs" behind; read by the hero, it would
  // turn every death of this run into a silent stage win.
  p.setInt(keys::gs, 0);
}

void RecordPlayer::tick() {
  // Formatting only when a number changed keeps the tick free of allocations.
  if (shownBest_ == norecord && shownScore_ == record) return;
  if (auto* l = textRecordNo.get()) {
    l->text = floatText(norecord) + " / " + floatText(record);
    shownBest_ = norecord;
    shownScore_ = record;
  }
}

void RecordPlayer::onTrigger(GameObject& other) {
  if (other.tag() != "Record") return;
  record += 1.0f;
  if (norecord <= record) {
    // The moment a run passes an earlier best gets its fanfare, once.
    if (!cheered_ && norecord > 0.0f && record > norecord) {
      cheered_ = true;
      playEffect(engine(), Sound::NewRecord);
    }
    Prefs& p = engine().prefs();
    p.setFloat(keys::Record, record);
    norecord = p.getFloat(keys::Record);
    p.setFloat(keys::Record2, record);
  }
}

}  // namespace hx
