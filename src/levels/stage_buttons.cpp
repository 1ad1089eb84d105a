/*
 * Works out from saved progress which map stages are open, and sets locks and stars when the
 * buttons are created. stageOpen only reads the store, so it can be asked at any time, not just by
 * the map.
 */
#include "levels/stage_buttons.hpp"

#include <algorithm>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {
namespace {

// A tampered negative progress reads as no progress, so stage 1 stays open.
int wonUpTo(const Prefs& p, std::string_view key) { return std::max(0, p.getInt(key)); }

void setOpen(GameObject& self, const ObjectRef& lok, bool open) {
  // The button is optional, but the lock always shows the opposite of open.
  if (auto* b = self.get<Button>()) b->interactable = open;
  lok.setActive(!open);
}

}  // namespace

void showStars(int stars, const ObjectRef& star1, const ObjectRef& star2, const ObjectRef& star3) {
  if (stars >= 1) star1.setActive(true);
  if (stars >= 2) star2.setActive(true);
  if (stars >= 3) star3.setActive(true);
}

bool stageOpen(const Prefs& p, bool dungeon, int n) {
  if (n <= 1) return true;
  // Main stage 5 needs a progress of at least 4.
  if (!dungeon) return wonUpTo(p, keys::lvlnext) >= n - 1;
  // Dungeon stage 4 needs progress of at least 3 and a best of three stars on stage 3; two stars
  // there keep it shut.
  return wonUpTo(p, keys::lvlnext1) >= n - 1 && p.getInt(keys::curentLVL1(n - 1)) >= 3;
}

void Stagelvl::onCreate() {
  const Prefs& p = engine().prefs();
  setOpen(object(), lok, stageOpen(p, false, curentLVL));
  showStars(p.getInt(keys::curentLVL(curentLVL)), star1, star2, star3);
}

void Stagelvl2::onCreate() {
  const Prefs& p = engine().prefs();
  const int u = wonUpTo(p, keys::lvlnext1);
  if (u < curentLVL - 1)
    setOpen(object(), lok, false);
  else if (p.getInt(keys::curentLVL1(curentLVL - 1)) >= 3)
    setOpen(object(), lok, true);
  showStars(p.getInt(keys::curentLVL1(curentLVL)), star1, star2, star3);
}

}  // namespace hx
