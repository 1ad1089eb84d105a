/*
 * Fills the game over panel from the live run: score, best, coins, and the crystals held against
 * the price of resuming. Each tick compares the current numbers with those last shown and rebuilds
 * a text only when they differ. Each source is checked on its own, so a missing one leaves just
 * its part untouched.
 */
#include "scenes/game_over_stats.hpp"

#include <algorithm>
#include <cmath>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "run/game_over_buttons.hpp"
#include "run/money_player.hpp"
#include "run/record_player.hpp"
#include "ui/palette.hpp"
#include "ui/texts.hpp"

namespace hx {
namespace {

// Casting a float outside int's range is undefined, hence the clamp: 3e9 gives 2000000000, -3
// gives 0, and NaN or infinity gives 0.
int whole(float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0f, 2.0e9f)) : 0; }

void show(const Ref<Label>& label, const std::string& pattern, std::initializer_list<std::string_view> args) {
  if (Label* l = label.get()) l->text = ui::fill(pattern, args);
}

}  // namespace

void GameOverStats::tick() {
  if (const RecordPlayer* r = score.get()) {
    const int now = whole(r->record);
    // Taking the larger of the two keeps the best from ever showing below the current score.
    const int best = whole(std::max(r->norecord, r->record));
    if (now != shownScore_ || best != shownBest_) {
      show(scoreText, scorePattern, {std::to_string(now)});
      show(bestText, bestPattern, {std::to_string(best)});
      shownScore_ = now;
      shownBest_ = best;
    }
    newBest.setActive(r->record > r->bestBefore());
  }
  if (const MoneyPlayer* m = coins.get(); m && m->moneyGame != shownCoins_) {
    show(coinsText, coinsPattern, {std::to_string(m->moneyGame)});
    shownCoins_ = m->moneyGame;
  }
  if (const GameOverButtonManager* g = over.get()) {
    const int have = std::max(0, wallet::balance(engine().prefs(), keys::crystal));
    // Plainly unusable when it cannot pay, rather than a button that does nothing.
    const bool covered = have >= g->crystal;
    if (Button* b = resume.get()) b->interactable = covered;
    // Colours change only when the answer flips between payable and not.
    if (static_cast<int>(covered) != payable_) {
      payable_ = covered ? 1 : 0;
      if (Label* l = resumeCaption.get()) l->color = covered ? palette::white : palette::dim;
      if (Label* l = price.get()) l->color = covered ? Color::rgb(0x9BEFFF) : palette::red;
      if (Label* l = crystalsText.get()) l->color = covered ? Color::rgb(0x9BEFFF) : palette::orange;
    }
    // Packs both numbers into one value to compare: the balance in the upper 32 bits, the price in
    // the lower. The unsigned cast stops a negative price from spreading its sign into the
    // balance.
    const long long both = (static_cast<long long>(have) << 32) | static_cast<unsigned>(g->crystal);
    if (both != shownCrystals_) {
      show(crystalsText, crystalsPattern, {std::to_string(have), std::to_string(g->crystal)});
      shownCrystals_ = both;
    }
  }
}

}  // namespace hx
