/*
 * Writes the score and best labels together when either number changes; the remembered pair starts
 * at -1, so a first score of 0 is still written.
 */
#include "ui/game_over_account.hpp"

#include <algorithm>
#include <cmath>

namespace hx {

void GameOverAccount::showScore(int score, int best, bool beatBest) {
  if (score != shownScore_ || best != shownBest_) {
    showFilled(scoreText, scorePattern, {std::to_string(score)});
    showFilled(bestText, bestPattern, {std::to_string(best)});
    shownScore_ = score;
    shownBest_ = best;
  }
  newBest.setActive(beatBest);
}

// NaN and infinities give 0, negatives clamp to 0, and the 2e9 ceiling keeps the cast within a
// 32-bit int.
int GameOverAccount::whole(float v) noexcept {
  return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0f, 2.0e9f)) : 0;
}

}  // namespace hx
