#pragma once
// What the two-player game-over panel tells: the pair's score and best (and a new best when
// the run beat it), and the crystals against the price of reviving both, with the revive
// button usable only when they cover it.
#include "engine/core/game_object.hpp"
#include "twoplayer/game_over_buttons.hpp"
#include "twoplayer/pair_score.hpp"
#include "ui/game_over_account.hpp"

namespace hx {

class TwoPlayerOverStats : public GameOverAccount {
 public:
  Ref<Record2PlayerManager> score;
  Ref<Game2OverButtonManager> over;

  void tick() override;
};

}  // namespace hx
