#include "run/menu_best_score.hpp"

#include "core/float_text.hpp"
#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void RecordMenu::onCreate() {
  Prefs& p = engine().prefs();
  if (!p.hasKey(keys::Record)) p.setFloat(keys::Record, 0.0f);
}

void RecordMenu::tick() {
  // The labels show the value of the previous tick, then the store is read again.
  const std::string best = floatText(record);
  if (auto* l = textRecord.get(); l && l->text != best) l->text = best;
  if (auto* l = textNewRecord.get(); l && l->text != best) l->text = best;

  const Prefs& p = engine().prefs();
  record = p.getFloat(keys::Record);
  NewRecord = p.getFloat(keys::Record2);
  if (NewRecord != 0.0f && NewRecord >= record && record != 0.0f) NewRecordWindew.setActive(true);
}

void RecordMenu::Exit() { engine().prefs().setFloat(keys::Record2, rer); }

}  // namespace hx
