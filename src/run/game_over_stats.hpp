#pragma once
// What the game-over panel tells about the run just lost: its score and the best (and a new
// best the moment it happens), the coins on their way to the bank, and the resume crystals
// the player has against the price, with the resume button usable only when they cover it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/resume_offer.hpp"

namespace hx {

class RecordPlayer;
class MoneyPlayer;
class GameOverButtonManager;

class GameOverStats : public Component {
 public:
  Ref<RecordPlayer> score;
  Ref<MoneyPlayer> coins;
  Ref<GameOverButtonManager> over;

  Ref<Label> scoreText;
  Ref<Label> bestText;
  ObjectRef newBest;
  Ref<Label> coinsText;
  ResumeOffer offer;

  // Patterns with "{}" for the numbers, from the run's text table.
  std::string scorePattern = "{}";
  std::string bestPattern = "{}";
  std::string coinsPattern = "{}";

  void onStart() override { tick(); }
  void tick() override;

 private:
  int shownScore_ = -1;
  int shownBest_ = -1;
  int shownCoins_ = -1;
};

}  // namespace hx
