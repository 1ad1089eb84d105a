/*
 * Compares the stored crystal balance with a price and passes the result to the widgets. It keeps
 * the last affordability and the last pair of numbers, so a repeated call with the same values
 * leaves colours and text alone.
 */
#include "ui/resume_offer.hpp"

#include <algorithm>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "ui/palette.hpp"
#include "ui/texts.hpp"

namespace hx {

void showFilled(const Ref<Label>& label, const std::string& pattern, std::initializer_list<std::string_view> args) {
  if (Label* l = label.get()) l->text = ui::fill(pattern, args);
}

void ResumeOffer::show(const Prefs& prefs, int crystals) {
  const int have = std::max(0, wallet::balance(prefs, keys::crystal));
  // Plainly unusable when it cannot pay, rather than a button that does nothing.
  const bool covered = have >= crystals;
  if (Button* b = resume.get()) b->interactable = covered;
  if (static_cast<int>(covered) != payable_) {
    payable_ = covered ? 1 : 0;
    if (Label* l = resumeCaption.get()) l->color = covered ? palette::white : palette::dim;
    if (Label* l = price.get()) l->color = covered ? palette::token : palette::dim;
    if (Label* l = crystalsText.get()) l->color = covered ? palette::token : palette::orange;
  }
  // One key for both numbers, the balance in the high half: 3 against 5 gives 3 * 2^32 + 5. The
  // unsigned cast stops a negative price from spilling into the balance's bits.
  const long long both = (static_cast<long long>(have) << 32) | static_cast<unsigned>(crystals);
  if (both != shown_) {
    showFilled(crystalsText, crystalsPattern, {std::to_string(have), std::to_string(crystals)});
    shown_ = both;
  }
}

}  // namespace hx
