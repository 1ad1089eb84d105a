#include "run/skill_tray_hint.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void SkillTrayHint::tick() {
  // The skill stock writes what each slot holds (bought and hero charges) on every tick of the
  // run. A tray with any charge in it needs no help.
  const Prefs& p = engine().prefs();
  const bool empty = p.getInt(keys::lTotal) <= 0 && p.getInt(keys::dTotal) <= 0 && p.getInt(keys::tTotal) <= 0;
  if (Label* l = text.get()) l->alpha = empty ? 1.0f : 0.0f;
}

}  // namespace hx
