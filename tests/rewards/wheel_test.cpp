/*
 * Plays the fortune wheel in a small hand-built scene and checks the counts it stores, the prizes
 * it pays and how long a spin takes. A test that needs stored values sets them before open(),
 * since the wheel reads and corrects them as it starts. Presses go through the buttons into klick,
 * klickads and klicktimer, and results are read back from preferences, labels and the wheel. Time
 * comes from the test engine's clock and frames, so six hours pass at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <set>

#include "core/instant_text.hpp"
#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/fortune_wheel.hpp"
#include "rewards/wheel_prizes.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

using namespace std::chrono_literals;

// The pointers stay null until open() has built the scene. The button handlers capture this, so a
// rig must stay where it was made for as long as its scene can be clicked.
struct WheelRig {
  test::TestEngine t;
  ruletkafortun* wheel = nullptr;
  Button* spinButton = nullptr;
  Button* adButton = nullptr;
  Button* timerButton = nullptr;
  Label* timer = nullptr;
  Label* spins = nullptr;
  int landed = 0;

  explicit WheelRig(std::uint64_t seed = 1) : t(seed) {}
  // The default wait is 21600000 ms, which is six hours.
  void open(float msToWait = 21600000.0f) {
    t.open([this, msToWait](Scene& s) {
      auto& o = s.create("Wheel");
      wheel = &o.add<ruletkafortun>();
      wheel->msToWait = msToWait;
      auto& b = s.create("Spin");
      spinButton = &b.add<Button>();
      spinButton->onClick = [this] { wheel->klick(); };
      wheel->buton = b;
      auto& a = s.create("Ad");
      adButton = &a.add<Button>();
      adButton->onClick = [this] { wheel->klickads(); };
      wheel->ads = a;
      timerButton = &s.create("Timer").add<Button>();
      timerButton->onClick = [this] { wheel->klicktimer(); };
      wheel->TimerButton = timerButton;
      timer = &s.create("Countdown").add<Label>();
      wheel->Timertext = timer;
      spins = &s.create("Spins").add<Label>();
      wheel->spintext = spins;
      wheel->onLanded = [this](int) { ++landed; };
    });
    t.frames(3);
  }
  int balance(std::string_view k) const { return t.prefs.getInt(k); }
  // Adds up the three currencies, so a prize can be checked by its amount alone, whichever of them
  // it was paid in.
  int wallet() const { return balance(keys::coin) + balance(keys::almaz) + balance(keys::key); }
  // The cap of 3000 frames, 50 seconds at 60 a second, makes a wheel that never stops fail the
  // test instead of hanging it.
  void untilRest() {
    for (int i = 0; i < 3000 && wheel->spinning(); ++i) t.frames(1);
  }
};

TEST(Wheel, TimerClaimGivesOneSpinAndAFreshAllowance) {
  WheelRig r;
  r.t.prefs.setInt(keys::adsnr, 3);
  r.open();
  ASSERT_TRUE(r.timerButton->interactable);  // no stored start: the timer has run out
  EXPECT_FALSE(r.spinButton->interactable);
  // Read before the click. No frame runs in between, so the stored start must equal it exactly.
  const auto at = r.t.clock.localTicks();
  r.timerButton->click();
  // The allowance is reset to 8, not topped up: 3 + 8 would give 11.
  EXPECT_EQ(r.balance(keys::adsnr), 8);
  EXPECT_EQ(r.balance(keys::spin), 1);
  EXPECT_FALSE(r.timerButton->interactable);
  EXPECT_EQ(instant::parseTicks(r.t.prefs.getString(keys::lastOpen1)), at);
  r.t.frames(2);
  EXPECT_TRUE(r.spinButton->interactable);
  EXPECT_EQ(r.spins->text, "1");
  // Two frames into the six hours the rest is cut to whole seconds, hence 59s and not a full 6h.
  // The trailing space is part of the text.
  EXPECT_EQ(r.timer->text, "5h 59m 59s ");
  r.t.clock.set(r.t.clock.utcNow() + 6h);
  r.t.frames(2);
  EXPECT_TRUE(r.timerButton->interactable);
  EXPECT_EQ(r.timer->text, "5h 59m 59s ");  // keeps its last text once run out
}

TEST(Wheel, AdSpinsComeWithAVideoAndStopAtTheAllowance) {
  WheelRig r;
  r.open();
  r.timerButton->click();
  r.t.frames(2);
  r.adButton->click();  // no video ready: nothing
  EXPECT_EQ(r.balance(keys::spin), 1);
  EXPECT_EQ(r.balance(keys::adsnr), 8);
  r.t.ads.ready = true;
  for (int i = 0; i < 8; ++i) {
    r.adButton->click();
    r.t.frames(2);
  }
  EXPECT_EQ(r.t.ads.shown, 8);
  // One spin from the timer and eight from videos make 9, while the allowance falls from 8 to 0.
  EXPECT_EQ(r.balance(keys::spin), 9);
  EXPECT_EQ(r.balance(keys::adsnr), 0);
  EXPECT_FALSE(r.adButton->interactable);
  // Called directly, past the disabled button, so the wheel's own check has to refuse it.
  r.wheel->klickads();  // a ninth press does nothing
  EXPECT_EQ(r.balance(keys::spin), 9);
  EXPECT_EQ(r.t.ads.shown, 8);
}

TEST(Wheel, EverySpinRestsOnASectorPaysItOnceAndReachesAllEight) {
  WheelRig r(7);
  r.t.prefs.setInt(keys::spin, 120);
  r.open();
  std::set<int> sectors;
  std::set<int> turnCounts;
  for (int spin = 0; spin < 120; ++spin) {
    // The wheel is not turned back between spins, so each expected angle starts from where the
    // last one ended.
    const float start = r.wheel->object().localRotation;
    const int before = r.wallet();
    r.spinButton->click();
    ASSERT_TRUE(r.wheel->spinning());
    r.spinButton->click();  // a second press while it turns starts nothing
    r.wheel->klick();
    // Only one of the three presses may be paid for: after the first round 119 of the 120 spins
    // are left.
    EXPECT_EQ(r.balance(keys::spin), 119 - spin);
    r.untilRest();
    ASSERT_FALSE(r.wheel->spinning());
    const int n = r.wheel->turnsOfLastSpin();
    ASSERT_GE(n, 15);
    ASSERT_LE(n, 69);
    turnCounts.insert(n);
    // Odd counts take one more step: the turn is always a whole number of sectors.
    const int steps = n + (n % 2);
    // Two steps of 22.5 degrees make one sector of 45. A count of 17 takes 18 steps, 405 degrees,
    // and rests one sector on; 15 takes 16 steps and ends where it began.
    const float expected = std::fmod(start + 22.5f * static_cast<float>(steps), 360.0f);
    EXPECT_FLOAT_EQ(r.wheel->object().localRotation, expected);
    const int angle = r.wheel->landingAngle();
    EXPECT_EQ(angle % 45, 0);
    const int sector = wheel::sectorAt(angle);
    sectors.insert(sector);
    EXPECT_EQ(r.wallet() - before, wheel::kPrizes[static_cast<std::size_t>(sector)].amount);
    EXPECT_EQ(r.landed, spin + 1);
  }
  EXPECT_EQ(sectors.size(), 8u);
  // 15 and 16 both come to 16 steps, so drawing both covers the lowest count with and without the
  // extra step.
  EXPECT_TRUE(turnCounts.count(15) && turnCounts.count(16)) << "seed no longer draws both 15 and 16";
}

TEST(Wheel, SpinSlowsDownTowardsTheEnd) {
  WheelRig r(3);
  r.t.prefs.setInt(keys::spin, 1);
  r.open();
  r.spinButton->click();
  const int n = r.wheel->turnsOfLastSpin();
  const double began = r.t->time().gameTime();
  r.untilRest();
  const double took = r.t->time().gameTime() - began;
  // Steps past 70 % wait 0.05 s and past 90 % wait 0.2 s; the rest one frame each.
  const int slower = static_cast<int>(std::nearbyint(0.7 * n));
  const int slowest = static_cast<int>(std::nearbyint(0.9 * n));
  // For n = 20 the limits are 14 and 18: four steps of 0.05 s and one of 0.2 s give 0.4 s. The
  // upper bound adds a frame per step and a little slack.
  const double floorSeconds = 0.05 * (slowest - slower) + 0.2 * (n - 1 - slowest);
  EXPECT_GT(took, floorSeconds);
  EXPECT_LT(took, floorSeconds + (n + 2) / 60.0 + 0.1);
  EXPECT_FALSE(r.spinButton->interactable);  // nothing banked
  r.spinButton->click();
  EXPECT_FALSE(r.wheel->spinning());
}

TEST(Wheel, AnAngleJustBelowAFullTurnCountsAsTheTop) {
  EXPECT_EQ(wheel::sectorAt(360), wheel::sectorAt(0));
  // Sectors are numbered against the angle: 45 degrees is the last one, 7, and 315 is sector 1.
  EXPECT_EQ(wheel::sectorAt(45), 7);
  EXPECT_EQ(wheel::sectorAt(315), 1);
  WheelRig r;
  r.t.prefs.setInt(keys::spin, 1);
  r.open();
  // Whole sectors added to this start rest just below a multiple of 45. Cutting off the fraction
  // would read 44 or 359, so the landing angle has to be rounded.
  r.wheel->object().localRotation = -0.0001f;  // a rest angle a hair under 360
  r.spinButton->click();
  r.untilRest();
  EXPECT_EQ(r.wheel->landingAngle() % 45, 0);
}

TEST(Wheel, StoredCountsFromOutsidePlayAreMadeSound) {
  struct Case {
    const char* name;
    int spin, adsnr;
    const char* lastOpen1;
    int spinAfter, adsnrAfter;
    bool timerOpen;
  };
  const Case cases[] = {
      {"negative spins", -4, 2, nullptr, 0, 2, true},
      {"negative allowance", 1, -3, nullptr, 1, 0, true},
      {"allowance over 8", 0, 50, nullptr, 0, 8, true},
      {"unreadable start", 0, 0, "half past", 0, 0, false},
      {"clock set back", 0, 0, "999999999999999999", 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WheelRig r;
    r.t.prefs.setInt(keys::spin, c.spin);
    r.t.prefs.setInt(keys::adsnr, c.adsnr);
    // A null start leaves the key unset, as for a player who has never claimed; that opens the
    // timer, whereas unreadable text keeps it shut.
    if (c.lastOpen1) r.t.prefs.setString(keys::lastOpen1, c.lastOpen1);
    r.open();
    EXPECT_EQ(r.balance(keys::spin), c.spinAfter);
    EXPECT_EQ(r.balance(keys::adsnr), c.adsnrAfter);
    EXPECT_EQ(r.timerButton->interactable, c.timerOpen);
    // The button follows the corrected count, so -4 stored spins leave it disabled.
    EXPECT_EQ(r.spinButton->interactable, c.spinAfter > 0);
  }
}

}  // namespace
}  // namespace hx
