#pragma once
// What the two-player game-over panel tells: the pair's score and best (and a new best when
// the run beat it), and the crystals against the price of reviving both, with the revive
// button usable only when they cover it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"
#include "twoplayer/game_over_buttons.hpp"
#include "twoplayer/pair_score.hpp"
#include "ui/resume_offer.hpp"

namespace hx {

class TwoPlayerOverStats : public Component {
 public:
  Ref<Record2PlayerManager> score;
  Ref<Game2OverButtonManager> over;
  Ref<Label> scoreText;
  Ref<Label> bestText;
  ObjectRef newBest;
  ResumeOffer offer;

  // Patterns with "{}" for the numbers, from the run's text table.
  std::string scorePattern = "{}";
  std::string bestPattern = "{}";

  void onStart() override { tick(); }
  void tick() override;

 private:
  int shownScore_ = -1;
  int shownBest_ = -1;
};

}  // namespace hx
