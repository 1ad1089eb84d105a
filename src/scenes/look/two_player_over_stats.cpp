/*
 * Keeps the two-player result screen in step with the score and the crystal balance. Each tick
 * reads the two managers through references that may be empty, skipping the part whose manager is
 * missing. Texts are rebuilt only when their numbers change, while the resume button's usability
 * is set every tick.
 */
#include "scenes/look/two_player_over_stats.hpp"

#include <algorithm>
#include <cmath>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "ui/palette.hpp"
#include "ui/texts.hpp"

namespace hx {
namespace {

void show(const Ref<Label>& label, const std::string& pattern, std::initializer_list<std::string_view> args) {
  if (Label* l = label.get()) l->text = ui::fill(pattern, args);
}

}  // namespace

void TwoPlayerOverStats::tick() {
  if (const Record2PlayerManager* r = score.get()) {
    const float best = r->best();
    // Casting a NaN, an infinity or a float beyond int range is undefined, so those become 0 or
    // are clamped first; 2.0e9 still fits an int.
    const int shownBest = std::isfinite(best) ? static_cast<int>(std::clamp(best, 0.0f, 2.0e9f)) : 0;
    if (r->record != shownScore_ || shownBest != shownBest_) {
      show(scoreText, scorePattern, {std::to_string(r->record)});
      // The best shown is never below the current score: a record of 12 over a stored 9 shows 12.
      show(bestText, bestPattern, {std::to_string(std::max(shownBest, r->record))});
      shownScore_ = r->record;
      shownBest_ = shownBest;
    }
    newBest.setActive(r->beatBest());
  }
  if (const Game2OverButtonManager* g = over.get()) {
    const int have = std::max(0, wallet::balance(engine().prefs(), keys::crystal));
    // Plainly unusable when it cannot pay, rather than a button that does nothing.
    const bool covered = have >= g->crystal;
    if (Button* b = resume.get()) b->interactable = covered;
    if (static_cast<int>(covered) != payable_) {
      payable_ = covered ? 1 : 0;
      if (Label* l = resumeCaption.get()) l->color = covered ? palette::white : palette::dim;
      if (Label* l = price.get()) l->color = covered ? Color::rgb(0x9BEFFF) : palette::red;
      if (Label* l = crystalsText.get()) l->color = covered ? Color::rgb(0x9BEFFF) : palette::orange;
    }
    // Balance and price share one key, balance in the upper 32 bits. The unsigned cast stops a
    // negative price from spilling into that half.
    const long long both = (static_cast<long long>(have) << 32) | static_cast<unsigned>(g->crystal);
    if (both != shownCrystals_) {
      show(crystalsText, crystalsPattern, {std::to_string(have), std::to_string(g->crystal)});
      shownCrystals_ = both;
    }
  }
}

}  // namespace hx
