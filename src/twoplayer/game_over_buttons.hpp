#pragma once
// The two-player game-over panel: revive both heroes for crystals, restart, or the menu.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// On the same object as RespawnPlayer.
class Game2OverButtonManager : public Component {
 public:
  ObjectRef Panel;
  ObjectRef pauseButton;
  ObjectRef player, player2;
  int crystal = 0;
  Ref<Label> textCrystal2;
  ObjectRef spawner;

  void MenuButton();
  void RestartButton();
  void ResumeButton();

  void tick() override;

 private:
  int shown_ = -1;
};

}  // namespace hx
