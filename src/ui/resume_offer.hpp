#pragma once
// The game-over panel's offer to play on for revive tokens (the "crystal" balance, which is not
// the crystals of the shops): the tokens the player has against the price, with the resume
// button usable only when they cover it.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Prefs;

// Puts the numbers into a "{}" pattern on the label, if it is still there.
void showFilled(const Ref<Label>& label, const std::string& pattern, std::initializer_list<std::string_view> args);

struct ResumeOffer {
  Ref<Label> crystalsText;
  Ref<Button> resume;
  // Dimmed with the button when the crystals do not cover the price.
  Ref<Label> resumeCaption;
  Ref<Label> price;
  // A pattern with "{}" for what the player has and the price, from the run's text table.
  std::string crystalsPattern = "{} / {}";

  // Shows the stored crystals against `crystals`, the price; relabels only what changed.
  void show(const Prefs& prefs, int crystals);

 private:
  long long shown_ = -1;
  int payable_ = -1;
};

}  // namespace hx
