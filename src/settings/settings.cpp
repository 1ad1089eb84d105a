/*
 * Runs the settings panel by polling. tick() pushes Player2Int into the toggle, the record panels,
 * the shop button and its lock on each frame, so the toggle's handler only has to change the
 * number and store it. Closing is timed: ExitSettings() triggers the animation and starts the
 * clock, and tick() hides the panel when it runs out.
 */
#include "settings/settings.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/animator.hpp"
#include "engine/widgets/toggle.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

void Settings::onCreate() { Player2Int = engine().prefs().getInt(keys::Player2Int); }

void Settings::tick() {
  if (Player2Int == 1 || Player2Int == 0) {
    const bool on = Player2Int == 1;
    Player2Bool = on;
    if (GameObject* t = Player2toggle.get())
      if (auto* toggle = t->get<Toggle>()) toggle->setIsOn(on, false);
    record1Player.setActive(!on);
    record2Player.setActive(on);
    if (GameObject* shop = buttonShop.get())
      if (auto* b = shop->get<Button>()) b->setEnabled(!on);
    ShopLock.setActive(on);
  }
  if (time_ >= 1.0f) time_ += engine().time().deltaTime();
  // The clock starts at 1 because 0 means idle, so 2.1 is 1.1 seconds of game time after the
  // press.
  if (time_ >= 2.1f) {
    settings.setActive(false);
    isSetting = false;
    time_ = 0.0f;
  }
}

void Settings::Player2Toggle() {
  bool on = false;
  if (GameObject* t = Player2toggle.get())
    if (auto* toggle = t->get<Toggle>()) on = toggle->isOn();
  Player2Int = on ? 1 : 0;
  engine().prefs().setInt(keys::Player2Int, Player2Int);
}

void Settings::ExitSettings() {
  if (time_ > 0.0f || !isSetting) return;
  if (GameObject* panel = settingPanel.get())
    if (auto* animator = panel->get<Animator>()) animator->setTrigger("go");
  time_ = 1.0f;
}

void AnimSetting::BoolSettings() {
  if (GameObject* o = settings.get())
    if (auto* s = o->get<Settings>()) s->isSetting = true;
}

}  // namespace hx
