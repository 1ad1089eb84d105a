#pragma once
// The pause panel of a level stage: resume, menu, and retry or next stage for 5 energy.
#include <string>

#include "core/run_pause.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class LevelsPauseManager : public RunPause {
 public:
  static constexpr int kPrice = 5;
  std::string curent;
  std::string nextlvl;
  ObjectRef centr;
  ObjectRef nonenergy;
  ObjectRef timspedd;
  // Where `nextlvl` sits on the map: the next stage opens only when the map would open it.
  bool nextDungeon = false;
  int nextStage = 0;
  // The next-stage button, usable exactly while that stage is open.
  Ref<Button> nextButton;

  void PauseButton() override;
  void ResumeButton();
  void MenuButton();
  void nextlv();
  void ResButton();
  [[nodiscard]] bool nextOpen() const;

  void onStart() override { tick(); }
  void tick() override;

 private:
  void paidLoad(const std::string& scene);
};

// A second pause manager of the same behaviour, for a second panel of the stage.
class LevelsPauseManager1 : public LevelsPauseManager {};

// The game-over panel of a level stage.
class LevelsGameOverButtonManager : public Component {
 public:
  ObjectRef Panel;
  ObjectRef pauseButton;
  ObjectRef player;
  int scene = 0;

  void MenuButton();
  void RestartButton();
};

}  // namespace hx
