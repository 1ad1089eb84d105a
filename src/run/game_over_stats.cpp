#include "run/game_over_stats.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "run/game_over_buttons.hpp"
#include "run/run_coins.hpp"
#include "run/survival_score.hpp"

namespace hx {
namespace {

int whole(float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0f, 2.0e9f)) : 0; }

}  // namespace

void GameOverStats::tick() {
  if (const RecordPlayer* r = score.get()) {
    const int now = whole(r->record);
    const int best = whole(std::max(r->norecord, r->record));
    if (now != shownScore_ || best != shownBest_) {
      showFilled(scoreText, scorePattern, {std::to_string(now)});
      showFilled(bestText, bestPattern, {std::to_string(best)});
      shownScore_ = now;
      shownBest_ = best;
    }
    newBest.setActive(r->record > r->bestBefore());
  }
  if (const MoneyPlayer* m = coins.get(); m && m->moneyGame != shownCoins_) {
    showFilled(coinsText, coinsPattern, {std::to_string(m->moneyGame)});
    shownCoins_ = m->moneyGame;
  }
  if (const GameOverButtonManager* g = over.get()) offer.show(engine().prefs(), g->crystal);
}

}  // namespace hx
