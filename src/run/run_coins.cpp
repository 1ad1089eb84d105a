/*
 * Adds up the worth of the coins the hero touches, keeps the label in step, and adds the total to
 * the wallet when `her` is set to 1.
 */
#include "run/run_coins.hpp"

#include <string>

#include "content/sound/sounds.hpp"
#include "core/haptics.hpp"
#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void MoneyPlayer::onTrigger(GameObject& other) {
  const std::string& tag = other.tag();
  int worth = 0;
  if (tag == "Money") worth = 1;
  else if (tag == "Money2") worth = 2;
  else if (tag == "Money3") worth = 3;
  else if (tag == "Money4") worth = 4;
  // Other tags leave here, before anything is destroyed.
  if (worth == 0) return;
  buzz(engine(), Buzz::Tick);
  moneyGame = wallet::saturatedAdd(moneyGame, worth);
  playEffect(engine(), Sound::Coin);
  other.destroy();
}

void MoneyPlayer::tick() {
  // shown_ starts at -1, so a total of 0 is written too.
  if (shown_ != moneyGame)
    if (auto* l = textMoneyGame.get()) {
      l->text = std::to_string(moneyGame);
      shown_ = moneyGame;
    }
  bankIfAsked();
}

void MoneyPlayer::bankIfAsked() {
  if (her != 1.0f) return;
  // moneyGame keeps its value after banking; banked_ is what stops a repeat request from adding it
  // again.
  her = 2.0f;
  if (banked_) return;
  banked_ = true;
  wallet::add(engine().prefs(), keys::Coins, moneyGame);
}

}  // namespace hx
