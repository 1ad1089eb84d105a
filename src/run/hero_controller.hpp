#pragma once
// The hero controller: turns the hero about the centre while a turn button is held, and
// decides what touching a ring wall means (a lost run, or a level stage won with stars).
#include <string>
#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class DPlayer : public Component {
 public:
  int curentLVL = 0;
  float moveSpeedLeft = 600.0f;
  float moveSpeedRight = 600.0f;
  bool left = false;
  bool right = false;
  ObjectRef GameOverPanel;
  ObjectRef pauseButton;
  ObjectRef spawner;
  ObjectRef deathh;
  ObjectRef playerr;
  int lvlnext = 0;
  ObjectRef win;
  Ref<AudioSource> haha;
  // The death sound, on the controller's own object.
  Ref<AudioSource> deathSound;
  // Survival run: a lost run hides the body and switches its collider off instead of
  // destroying it, and `over` only stops the controller, so that a paid resume can bring
  // the same hero back (see GameOverButtonManager::ResumeButton).
  bool keepHero = false;

  void LeftButtonDown();
  void LeftButtonUp();
  void RightButtonDown();
  void RightButtonUp();
  void ha();

  void onCreate() override;
  void tick() override;
  void onTrigger(GameObject& other) override;

 protected:
  // The track's keys: the main track here, the dungeon track in DPlayer1.
  [[nodiscard]] virtual std::string_view unlockedKey() const { return "lvlnext"; }
  [[nodiscard]] virtual std::string starsKey() const;

 private:
  [[nodiscard]] bool inPlay() const;
  void ovv();
  void over();
  void recordWin(int stars);
  void endBody();
};

class DPlayer1 : public DPlayer {
 protected:
  [[nodiscard]] std::string_view unlockedKey() const override { return "lvlnext1"; }
  [[nodiscard]] std::string starsKey() const override;
};

}  // namespace hx
