#pragma once
// The menu's settings panel: the two-player switch (which swaps the record panels and locks
// the shop) and the closing clock that hides the panel after its closing animation.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class Settings : public Component {
 public:
  ObjectRef Player2toggle;  // carries a Toggle
  bool Player2Bool = false;
  int Player2Int = 0;
  ObjectRef record1Player;
  ObjectRef record2Player;
  ObjectRef buttonShop;  // carries a Button
  ObjectRef ShopLock;
  ObjectRef settings;      // the panel's root, hidden when closed
  ObjectRef settingPanel;  // carries an Animator with the closing trigger "go"
  bool isSetting = false;

  // Button handlers.
  void Player2Toggle();
  void ExitSettings();

  void onCreate() override;
  // The menu shows the mode (and the shop's lock) before the first press.
  void onStart() override { tick(); }
  void tick() override;

  // Seconds since the close button was pressed, plus 1; 0 while idle (tests).
  [[nodiscard]] float closingClock() const noexcept { return time_; }

 private:
  float time_ = 0.0f;
};

// Reports the end of the panel's opening animation.
class AnimSetting : public Component {
 public:
  ObjectRef settings;  // carries Settings
  void BoolSettings();
};

}  // namespace hx
