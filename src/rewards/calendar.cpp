/*
 * Runs a weekly round from two stored values, the day to claim and the time of the last claim. The
 * fixed step mends the day, marks the days behind it, then either prints the time left or opens
 * the one button that is due. A claim restarts the wait, moves the day on and shuts the buttons;
 * it pays nothing itself.
 */
#include "rewards/calendar.hpp"

#include "core/countdown_text.hpp"
#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/timed_wait.hpp"

namespace hx {

std::array<Button*, 7> Rewardx2::buttons() const {
  return {RewardButton.get(),  RewardButton2.get(), RewardButton3.get(), RewardButton4.get(),
          RewardButton5.get(), RewardButton6.get(), RewardButton7.get()};
}

std::array<const ObjectRef*, 6> Rewardx2::ticks() const { return {&ok1, &ok2, &ok3, &ok4, &ok5, &ok6}; }

std::array<const ObjectRef*, 7> Rewardx2::highlights() const {
  return {&fok1, &fok2, &fok3, &fok4, &fok5, &fok6, &fok7};
}

void Rewardx2::setAllInteractable(bool on) const {
  for (Button* b : buttons())
    if (b) b->interactable = on;
}

float Rewardx2::remaining() const { return wait::secondsLeft(lastOpen, engine().clock().localTicks(), msToWait); }

// Strictly below zero: with exactly 0 seconds left the day is still shut.
bool Rewardx2::isReady() const { return remaining() < 0.0f; }

bool Rewardx2::claimable(int d) const {
  const int stored = engine().prefs().getInt(keys::day);
  // A day outside the week reads as day 1, as the step mends it.
  return isReady() && d == (stored < 1 || stored > 7 ? 1 : stored);
}

void Rewardx2::readDay() {
  Prefs& p = engine().prefs();
  day = p.getInt(keys::day);
  // A day outside the week would leave every button shut for good.
  if (day < 1 || day > 7) {
    day = 1;
    p.setInt(keys::day, 1);
  }
}

void Rewardx2::onStart() {
  Prefs& p = engine().prefs();
  if (p.hasKey(keys::day))
    readDay();
  else
    p.setInt(keys::day, 1);
  if (const auto start = wait::storedStart(p, keys::lastOpen, engine().clock().localTicks())) lastOpen = *start;
  if (!isReady()) setAllInteractable(false);
  // The buttons and marks as the step sets them, before the first press of the screen.
  fixedStep();
}

void Rewardx2::fixedStep() {
  readDay();
  const auto marks = ticks();
  // Day d - 1 has its mark at index d - 2: on day 4 this lights ok1 to ok3, on day 1 none.
  for (int d = 2; d <= day; ++d) marks[static_cast<std::size_t>(d - 2)]->setActive(true);
  if (!isReady()) {
    if (auto* t = Timertext.get()) t->text = countdownText(remaining());
    return;
  }
  showDays();
}

void Rewardx2::showDays() {
  const auto all = buttons();
  const auto lit = highlights();
  for (int d = 1; d <= 7; ++d) {
    const auto i = static_cast<std::size_t>(d - 1);
    if (all[i]) all[i]->interactable = d == day;
    lit[i]->setActive(d == day);
  }
}

void Rewardx2::claim(int d) {
  if (!claimable(d)) return;
  Prefs& p = engine().prefs();
  lastOpen = engine().clock().localTicks();
  wait::restart(p, keys::lastOpen, lastOpen);
  const auto marks = ticks();
  if (d <= 6) marks[static_cast<std::size_t>(d - 1)]->setActive(true);
  // The stored day moves on at once, so a repeated press of the same button fails claimable(): 3
  // becomes 4, and 7 wraps to 1.
  day = d == 7 ? 1 : d + 1;
  p.setInt(keys::day, day);
  highlights()[static_cast<std::size_t>(d - 1)]->setActive(false);
  setAllInteractable(false);
  // The step only turns marks on, so the end of the week has to clear them here for the new round.
  if (d == 7)
    for (const ObjectRef* m : marks) m->setActive(false);
}

}  // namespace hx
