#pragma once
// What the game-over panels of the survival and two-player runs share: the score and the best
// (and a new best the moment it happens), and the resume offer. Each label is rewritten only
// when its number changes.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/resume_offer.hpp"

namespace hx {

class GameOverAccount : public Component {
 public:
  Ref<Label> scoreText;
  Ref<Label> bestText;
  ObjectRef newBest;
  ResumeOffer offer;

  // Patterns with "{}" for the numbers, from the run's text table.
  std::string scorePattern = "{}";
  std::string bestPattern = "{}";

  void onStart() override { tick(); }

 protected:
  void showScore(int score, int best, bool beatBest);
  // Whole points of a score kept as a float; nothing finite reads as 0.
  [[nodiscard]] static int whole(float v) noexcept;

 private:
  int shownScore_ = -1;
  int shownBest_ = -1;
};

}  // namespace hx
