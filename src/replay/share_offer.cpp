/*
 * Keeps both buttons on screen only while the desk has a recorder whose run is over. A press tests
 * that again for itself before the desk plays the run or supplies its code.
 */
#include "replay/share_offer.hpp"

#include "engine/core/engine.hpp"
#include "replay/recorder.hpp"
#include "replay/replay_desk.hpp"
#include "ui/toast.hpp"

namespace hx::replay {

void ShareOffer::tick() {
  const ReplayDesk* desk = ReplayDesk::of(engine());
  const bool over = desk && desk->recorder && desk->recorder->runOver();
  button.setActive(over);
  watchButton.setActive(over);
}

void ShareOffer::Watch() {
  ReplayDesk* desk = ReplayDesk::of(engine());
  if (desk && desk->recorder && desk->recorder->runOver()) desk->watchCurrent();
}

void ShareOffer::Share() {
  const ReplayDesk* desk = ReplayDesk::of(engine());
  // Checked at the press: a run still in play has nothing to share yet.
  if (!desk || !desk->recorder || !desk->recorder->runOver()) return;
  const std::string code = desk->shareCurrent();
  // Without a code nothing is shared, so the toast must not appear either.
  if (code.empty()) return;
  engine().device().share(code);
  if (Toast* t = toast.get()) t->show(sharedText);
}

}  // namespace hx::replay
