#include "twoplayer/game_over_stats.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"

namespace hx {

void TwoPlayerOverStats::tick() {
  if (const Record2PlayerManager* r = score.get()) {
    const float best = r->best();
    const int shownBest = std::isfinite(best) ? static_cast<int>(std::clamp(best, 0.0f, 2.0e9f)) : 0;
    if (r->record != shownScore_ || shownBest != shownBest_) {
      showFilled(scoreText, scorePattern, {std::to_string(r->record)});
      showFilled(bestText, bestPattern, {std::to_string(std::max(shownBest, r->record))});
      shownScore_ = r->record;
      shownBest_ = shownBest;
    }
    newBest.setActive(r->beatBest());
  }
  if (const Game2OverButtonManager* g = over.get()) offer.show(engine().prefs(), g->crystal);
}

}  // namespace hx
