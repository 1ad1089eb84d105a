#pragma once
// What the game-over panel tells about the run just lost: its score and the best (and a new
// best the moment it happens), the coins on their way to the bank, and the resume crystals
// the player has against the price, with the resume button usable only when they cover it.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/game_over_account.hpp"

namespace hx {

class RecordPlayer;
class MoneyPlayer;
class GameOverButtonManager;

class GameOverStats : public GameOverAccount {
 public:
  Ref<RecordPlayer> score;
  Ref<MoneyPlayer> coins;
  Ref<GameOverButtonManager> over;

  Ref<Label> coinsText;
  std::string coinsPattern = "{}";  // from the run's text table

  void tick() override;

 private:
  int shownCoins_ = -1;
};

}  // namespace hx
