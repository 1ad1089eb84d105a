/*
 * Copies the stored coin and crystal counts into two labels every fixed step, reading the
 * preferences directly and writing nothing back.
 */
#include "core/menu1.hpp"

#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void Menu1::fixedStep() {
  const Prefs& p = engine().prefs();
  if (Label* l = textMoney.get()) l->text = std::to_string(p.getInt(keys::coin));
  if (Label* l = textCrystal.get()) l->text = std::to_string(p.getInt(keys::almaz));
}

}  // namespace hx
