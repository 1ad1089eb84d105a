/*
 * Both heroes' triggers feed one counter, which the manager turns into label text and stored
 * bests. A hero's raised flag means it has scored a ring its partner has yet to cross.
 */
#include "twoplayer/pair_score.hpp"

#include "content/sound/sounds.hpp"
#include "core/float_text.hpp"
#include "core/keys.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void Record2Player::onTrigger(GameObject& other) {
  if (other.tag() != "Record") return;
  GameObject* mate = player2.get();
  Record2Player* partner = mate ? mate->get<Record2Player>() : nullptr;
  // If hero 1 crosses first, its flag goes up and the score gains 1; hero 2 then finds that flag
  // up, adds nothing and lowers it. A hero crossing alone scores every time, as its partner's flag
  // stays down.
  if (!partner || !partner->playerbool1) {
    playerbool1 = true;
    if (GameObject* s = script.get())
      if (auto* score = s->get<Record2PlayerManager>()) score->record += 1;
  }
  if (partner && partner->playerbool1) partner->playerbool1 = false;
}

void Record2PlayerManager::onCreate() {
  Prefs& p = engine().prefs();
  norecord = p.getFloat(keys::Record2P);
  // Kept apart because norecord rises with the score; a starting best of 0 gets no fanfare.
  bestBefore_ = norecord;
  // Stars of a level stage left by closing the app must not linger into this run.
  p.setInt(keys::gs, 0);
}

void Record2PlayerManager::tick() {
  if (shownBest_ != norecord || shownScore_ != record) {
    if (auto* l = textRecordNo.get()) {
      l->text = floatText(norecord) + " / " + std::to_string(record);
      shownBest_ = norecord;
      shownScore_ = record;
    }
  }
  const auto score = static_cast<float>(record);
  // Equality counts, so matching the best also rewrites Record22P, the mark the menu compares.
  if (norecord <= score) {
    // Passing the best the run began with gets its fanfare, once.
    if (!cheered_ && bestBefore_ > 0.0f && score > bestBefore_) {
      cheered_ = true;
      playEffect(engine(), Sound::NewRecord);
    }
    Prefs& p = engine().prefs();
    p.setFloat(keys::Record2P, score);
    norecord = p.getFloat(keys::Record2P);
    p.setFloat(keys::Record22P, score);
  }
}

}  // namespace hx
