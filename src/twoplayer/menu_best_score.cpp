/*
 * Reads the best and the latest run's mark from prefs each tick, and opens the window when both
 * are non-zero and the best does not exceed the mark. Exit overwrites the mark with -1, which no
 * positive best can satisfy, so the window is not opened again until another mark is stored.
 */
#include "twoplayer/menu_best_score.hpp"

#include "core/float_text.hpp"
#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void Record2PlayerMenu::onCreate() {
  Prefs& p = engine().prefs();
  if (!p.hasKey(keys::Record2P)) p.setFloat(keys::Record2P, 0.0f);
}

void Record2PlayerMenu::tick() {
  // The labels show the value read in the previous tick.
  const std::string best = floatText(record);
  if (auto* l = textRecord.get(); l && l->text != best) l->text = best;
  if (auto* l = textNewRecord.get(); l && l->text != best) l->text = best;

  const Prefs& p = engine().prefs();
  record = p.getFloat(keys::Record2P);
  NewRecord = p.getFloat(keys::Record22P);
  // A best of 30 opens it with a mark of 30, but not with 25.
  if (NewRecord != 0.0f && record != 0.0f && record <= NewRecord) NewRecordWindew.setActive(true);
}

void Record2PlayerMenu::Exit() { engine().prefs().setFloat(keys::Record22P, rer); }

void Record2PlayerMenu::Reset() { engine().prefs().deleteKey(keys::Record2P); }

}  // namespace hx
