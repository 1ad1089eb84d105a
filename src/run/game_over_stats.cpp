/*
 * Feeds the panel each tick from the run's score, coins and resume price, skipping a source that
 * is not set. The coin text is rebuilt only when the count changes.
 */
#include "run/game_over_stats.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "run/game_over_buttons.hpp"
#include "run/run_coins.hpp"
#include "run/survival_score.hpp"

namespace hx {
void GameOverStats::tick() {
  if (const RecordPlayer* r = score.get()) showScore(whole(r->record), whole(std::max(r->norecord, r->record)), r->record > r->bestBefore());
  if (const MoneyPlayer* m = coins.get(); m && m->moneyGame != shownCoins_) {
    showFilled(coinsText, coinsPattern, {std::to_string(m->moneyGame)});
    shownCoins_ = m->moneyGame;
  }
  if (const GameOverButtonManager* g = over.get()) offer.show(engine().prefs(), g->crystal);
}

}  // namespace hx
