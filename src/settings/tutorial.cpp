/*
 * Each tick hides the previous step's object and button and shows the current ones, so advancing
 * only means raising a counter, the replay's or the stored one, and the next tick does the rest.
 */
#include "settings/tutorial.hpp"

#include <algorithm>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
namespace {

void enable(const Ref<Button>& ref, bool on) {
  if (Button* b = ref.get()) b->setEnabled(on);
}

}  // namespace

int Tutoriall::step() const { return replaying() ? replay_ : engine().prefs().getInt(keys::tut); }

void Tutoriall::tick() {
  Prefs& prefs = engine().prefs();
  if (!replaying() && !prefs.hasKey(keys::tut)) prefs.setInt(keys::tut, 1);
  const int a = step();
  // A step past the chain (or a tampered one) shows nothing rather than reading past its end.
  const auto steps = static_cast<int>(std::min(gamObj.size(), butObj.size()));
  // Step 0 is left out because a - 1 must index an entry: with 5 entries, steps 1 to 4 are shown.
  if (a < 1 || a >= steps) return;
  const auto prev = static_cast<std::size_t>(a - 1);
  const auto cur = static_cast<std::size_t>(a);
  gamObj[prev].setActive(false);
  enable(butObj[prev], false);
  gamObj[cur].setActive(true);
  enable(butObj[cur], true);
  if (a >= 3) {
    enable(lang1, true);
    enable(lang2, true);
  }
  // With 5 entries it shows on steps 1 to 3 and hides on 4.
  skip.setActive(a < steps - 1);
}

void Tutoriall::tutPlus() {
  if (replaying()) {
    ++replay_;
    return;
  }
  Prefs& prefs = engine().prefs();
  prefs.setInt(keys::tut, prefs.getInt(keys::tut) + 1);
}

void Tutoriall::leave() {
  Prefs& prefs = engine().prefs();
  // Only a first step is raised, so leaving later keeps the stored place.
  if (!replaying() && prefs.getInt(keys::tut) <= 1) prefs.setInt(keys::tut, 2);
  engine().loadScene("Menu");
}

}  // namespace hx
