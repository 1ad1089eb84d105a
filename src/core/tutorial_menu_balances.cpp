#include "core/tutorial_menu_balances.hpp"

#include <string>

#include "core/first_run.hpp"
#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void Menu1::fixedStep() {
  const Prefs& p = engine().prefs();
  // Writes nothing: the balances a new player sees here are the ones the main menu will give.
  const auto shown = [&p](std::string_view key) {
    return std::to_string(firstRun::valueOr(key, p.hasKey(key), wallet::balance(p, key)));
  };
  if (Label* l = textMoney.get()) l->text = shown(keys::coin);
  if (Label* l = textCrystal.get()) l->text = shown(keys::almaz);
}

}  // namespace hx
