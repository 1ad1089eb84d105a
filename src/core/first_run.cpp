/*
 * Fills in the absent starting values, so a repeated call changes nothing already stored.
 */
#include "core/first_run.hpp"

#include "engine/store/prefs.hpp"

namespace hx::firstRun {

void writeMissing(Prefs& prefs) {
  for (const auto& [key, value] : kDefaults)
    if (!prefs.hasKey(key)) prefs.setInt(key, value);
}

}  // namespace hx::firstRun
