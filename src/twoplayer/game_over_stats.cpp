/*
 * Feeds the inherited display each tick from the live score and resume price, skipping an empty
 * reference.
 */
#include "twoplayer/game_over_stats.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace hx {

void TwoPlayerOverStats::tick() {
  // The score can lead the stored best until its manager ticks, so the larger is shown.
  if (const Record2PlayerManager* r = score.get()) showScore(r->record, std::max(whole(r->best()), r->record), r->beatBest());
  if (const Game2OverButtonManager* g = over.get()) offer.show(engine().prefs(), g->crystal);
}

}  // namespace hx
