#pragma once
// The game-over panel of the survival run: resume for crystals, restart, or back to the menu.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class DPlayer;

class GameOverButtonManager : public Component {
 public:
  ObjectRef Panel;
  ObjectRef pauseButton;
  // The hero body: sprite, circle collider, ArmorItem and MoneyPlayer.
  ObjectRef player;
  int crystal = 0;
  Ref<Label> textCrystal2;
  ObjectRef spawner;
  // The survival scene keeps its lost hero rather than destroying it; a resume also has
  // to wake its controller and clear the death effect.
  Ref<DPlayer> controller;
  ObjectRef deathEffect;

  void MenuButton();
  void RestartButton();
  void ResumeButton();

  void tick() override;

 private:
  void leave(int scene);
  int shown_ = -1;
};

}  // namespace hx
