/*
 * Copies the stored energy and its cap to two labels each fixed step; a label that is not there is
 * skipped.
 */
#include "core/energy_stat.hpp"

#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void EnergyStat::fixedStep() {
  const Prefs& p = engine().prefs();
  if (Label* l = eng.get()) l->text = std::to_string(p.getInt(keys::energy));
  if (Label* l = maxEng.get()) l->text = std::to_string(p.getInt(keys::maxenergy));
}

}  // namespace hx
