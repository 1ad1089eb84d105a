/*
 * Checks the seven-day calendar by claiming days, moving the test clock and reading back the
 * stored day, the balances and the button states. CalendarRig builds the component by hand with
 * its buttons, ticks and timer; a press runs the claim and then the payment, and the stored day
 * and last claim time decide which button opens next. Stored values are seeded before open(), so
 * that the component starts from them. The last test opens the full Rewards scene instead, where
 * the screen's own wiring is under test.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "core/instant_text.hpp"
#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/calendar.hpp"
#include "rewards/reward_item.hpp"
#include "scenes/rewards/reward_names.hpp"
#include "support/game_rig.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

using namespace std::chrono_literals;

// Seven day buttons, each also paying 10 coins times its day, as the screen wires them.
struct CalendarRig {
  test::TestEngine t;
  Rewardx2* cal = nullptr;
  Label* timer = nullptr;
  std::array<Button*, 7> days{};
  // One fewer than the days: claiming day 7 clears the marks for a new week, so it has no tick of
  // its own.
  std::array<GameObject*, 6> ticks{};
  std::array<GameObject*, 7> lit{};

  // The 5 s default is short enough to watch the countdown run; tests about a real day pass
  // 86400000 ms.
  void open(float msToWait = 5000) {
    t.open([this, msToWait](Scene& s) {
      cal = &s.create("Calendar").add<Rewardx2>();
      cal->msToWait = msToWait;
      timer = &s.create("Timer").add<Label>();
      cal->Timertext = timer;
      const std::array<Ref<Button>*, 7> slots{&cal->RewardButton,  &cal->RewardButton2, &cal->RewardButton3,
                                              &cal->RewardButton4, &cal->RewardButton5, &cal->RewardButton6,
                                              &cal->RewardButton7};
      const std::array<ObjectRef*, 6> okSlots{&cal->ok1, &cal->ok2, &cal->ok3, &cal->ok4, &cal->ok5, &cal->ok6};
      const std::array<ObjectRef*, 7> fokSlots{&cal->fok1, &cal->fok2, &cal->fok3, &cal->fok4,
                                               &cal->fok5, &cal->fok6, &cal->fok7};
      for (int d = 0; d < 7; ++d) {
        auto& o = s.create("Day");
        auto& b = o.add<Button>();
        auto& pay = o.add<RewardItem>(0, 10 * (d + 1), 0);
        // The claim runs first and the payment second. This handler does not check whether the day
        // is due: press() goes through click(), which is expected to do nothing on a shut day.
        b.onClick = [this, d, &pay] {
          const std::array handlers{&Rewardx2::Click,     &Rewardx2::Clickday2, &Rewardx2::Clickday3,
                                    &Rewardx2::Clickday4, &Rewardx2::Clickday5, &Rewardx2::Clickday6,
                                    &Rewardx2::Clickday7};
          (cal->*handlers[static_cast<std::size_t>(d)])();
          pay.day();
        };
        days[static_cast<std::size_t>(d)] = &b;
        *slots[static_cast<std::size_t>(d)] = &b;
        lit[static_cast<std::size_t>(d)] = &s.create("Lit", &o);
        *fokSlots[static_cast<std::size_t>(d)] = lit[static_cast<std::size_t>(d)];
        if (d < 6) {
          ticks[static_cast<std::size_t>(d)] = &s.create("Tick", &o);
          // Hidden from the start, so marks() counts only the ticks the component has turned on.
          ticks[static_cast<std::size_t>(d)]->setActive(false);
          *okSlots[static_cast<std::size_t>(d)] = ticks[static_cast<std::size_t>(d)];
        }
      }
    });
    t.frames(3);  // past the first fixed step
  }
  // The one enabled day, 0 when none.
  int enabledDay() const {
    // A second enabled day turns the result into -1, where it stays, so comparing with one day
    // also proves that no other is open. Days 2 and 5 together give 2, then -1.
    int found = 0;
    for (int d = 0; d < 7; ++d)
      if (days[static_cast<std::size_t>(d)]->interactable) found = found ? -1 : d + 1;
    return found;
  }
  int marks() const {
    int n = 0;
    for (auto* m : ticks) n += m->activeSelf() ? 1 : 0;
    return n;
  }
  // Days count from 1 here and from 0 in the arrays: press(1) clicks days[0].
  void press(int d) { days[static_cast<std::size_t>(d - 1)]->click(); }
};

TEST(Calendar, FirstStartClaimsDayOneAtOnceThenWaits) {
  CalendarRig r;
  r.open();
  EXPECT_EQ(r.t.prefs.getInt(keys::day), 1);
  EXPECT_EQ(r.enabledDay(), 1);
  EXPECT_TRUE(r.lit[0]->activeSelf());
  r.press(1);
  EXPECT_EQ(r.t.prefs.getInt(keys::coin), 10);
  EXPECT_EQ(r.t.prefs.getInt(keys::day), 2);
  EXPECT_TRUE(r.ticks[0]->activeSelf());
  EXPECT_FALSE(r.lit[0]->activeSelf());
  EXPECT_EQ(r.enabledDay(), 0);
  r.press(2);  // shut: nothing
  EXPECT_EQ(r.t.prefs.getInt(keys::coin), 10);
  // The text drops fractions of a second. Of the 5 s wait, 4.4 s are left here and show as 4; one
  // second later 3.4 s show as 3.
  r.t.seconds(0.6);
  EXPECT_EQ(r.timer->text, "0:00:04");
  r.t.seconds(1.0);
  EXPECT_EQ(r.timer->text, "0:00:03");
}

TEST(Calendar, StillWaitingAtExactlyTheWaitReadyJustAfter) {
  CalendarRig r;
  r.open(86400000.0f);
  r.press(1);
  const std::uint64_t claimed = r.cal->lastOpen;
  r.t.clock.set(r.t.clock.utcNow() + 24h);
  // Exactly a day of ticks later: remaining is 0, which is not below 0.
  const auto ticksNow = r.t.clock.localTicks();
  // A tick is 100 ns, so a day is 86,400 s times 10,000,000 ticks.
  ASSERT_EQ(ticksNow - claimed, 864000000000ull);
  EXPECT_FALSE(r.cal->isReady());
  // Single-precision seconds, as stored: a day in milliseconds resolves to 8 ms.
  r.t.clock.set(r.t.clock.utcNow() + 10ms);
  // The 10 ms step is larger than that 8 ms resolution; a 1 ms step could round back to exactly
  // one day and still read as waiting.
  EXPECT_TRUE(r.cal->isReady());
}

TEST(Calendar, AWeekOfClaimsPaysEachDayAndStartsOver) {
  CalendarRig r;
  r.open(86400000.0f);
  r.t.frames(1);
  EXPECT_EQ(r.timer->text, "");
  int coins = 0;
  for (int d = 1; d <= 7; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(r.enabledDay(), d);
    r.press(d);
    coins += 10 * d;
    // Ticks build up through the week, 3 after day 3 and 6 after day 6, until day 7 wipes them.
    EXPECT_EQ(r.marks(), d == 7 ? 0 : d);
    r.t.frames(2);
    EXPECT_EQ(r.timer->text, "23:59:59");
    // Setting the clock skips the day without running its frames. The extra second gets past the
    // instant of exactly 24 h, which still counts as waiting.
    r.t.clock.set(r.t.clock.utcNow() + 24h + 1s);
    r.t.frames(2);
  }
  EXPECT_EQ(r.t.prefs.getInt(keys::day), 1);
  EXPECT_EQ(r.t.prefs.getInt(keys::coin), coins);
  EXPECT_EQ(r.marks(), 0);
  EXPECT_EQ(r.enabledDay(), 1);
}

// A day outside 1 to 7 falls back to day 1. An unreadable lastOpen keeps the stored day but
// restarts the wait, while a readable one is used as it stands.
TEST(Calendar, StoredStateFromOutsidePlay) {
  struct Case {
    const char* name;
    int day;
    const char* lastOpen;  // nullptr: absent
    int enabledAfterStart;  // 0: waiting
  };
  const Case cases[] = {
      {"day 0", 0, nullptr, 1},
      {"day 8", 8, nullptr, 1},
      {"day -3", -3, nullptr, 1},
      {"lastOpen not a number", 4, "soon", 0},
      {"lastOpen negative", 4, "-5", 0},
      // Later than the clock: the unsigned difference wraps and the wait counts as over.
      {"clock set back", 3, "999999999999999999", 3},
      {"day 5 long ago", 5, "1", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CalendarRig r;
    r.t.prefs.setInt(keys::day, c.day);
    if (c.lastOpen) r.t.prefs.setString(keys::lastOpen, c.lastOpen);
    r.open(86400000.0f);
    r.t.frames(1);
    EXPECT_EQ(r.enabledDay(), c.enabledAfterStart);
    const int day = r.t.prefs.getInt(keys::day);
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 7);
    if (c.enabledAfterStart == 0) {
      // The wait restarted from now: a day from now the stored day opens, not before.
      r.t.clock.set(r.t.clock.utcNow() + 23h);
      r.t.frames(1);
      EXPECT_EQ(r.enabledDay(), 0);
      r.t.clock.set(r.t.clock.utcNow() + 1h + 1s);
      r.t.frames(1);
      EXPECT_EQ(r.enabledDay(), c.day);
    }
  }
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// The day buttons have their state before the first fixed step, and a day's reward is paid only
// with its claim: a press of a day not due, or a second press, pays nothing.
TEST(CalendarScreen, DaysHaveTheirStateFromTheFirstFrameAndPayOnlyWithTheirClaim) {
  test::GameRig r;
  r.prefs.setInt(keys::day, 1);
  r.open("Rewards");
  r.frame();
  for (int d = 1; d <= 7; ++d) EXPECT_EQ(r.button(rewardnames::day(d))->interactable, d == 1) << d;
  // Calling onClick directly goes around the button's disabled state, so the handler itself has to
  // refuse a day that is not due.
  r.button(rewardnames::day(5))->onClick();
  EXPECT_EQ(r.prefs.getInt(keys::day), 1);
  // Summing the balances catches a wrong payment into any of the three.
  EXPECT_EQ(r.prefs.getInt(keys::coin) + r.prefs.getInt(keys::almaz) + r.prefs.getInt(keys::key), 0);
  r.button(rewardnames::day(1))->onClick();
  r.button(rewardnames::day(1))->onClick();
  EXPECT_EQ(r.prefs.getInt(keys::day), 2);
  EXPECT_EQ(r.prefs.getInt(keys::coin), 100);
}

}  // namespace
}  // namespace hx
