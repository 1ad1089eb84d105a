/*
 * Follows energy from its refill to its spending: the countdown text, the bar's credit for time
 * away, the running countdown, the start buttons that charge for a scene, and the plain energy
 * display. The parts meet in the stored preferences, so tests seed keys, open a small scene, step
 * frames or the clock, and read the keys and labels back. The wall clock drives the credit for
 * time away, while frame time drives the running countdown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cmath>

#include "core/countdown_text.hpp"
#include "core/energy_countdown.hpp"
#include "core/energy_refill_clock.hpp"
#include "core/energy_start_button.hpp"
#include "core/energy_stat.hpp"
#include "core/energy_top_bar.hpp"
#include "core/key_start_button.hpp"
#include "core_fixture.hpp"
#include "engine/core/engine.hpp"

namespace hx {
namespace {

using std::chrono::seconds;

// Fractions are cut, not rounded, so 179.98 reads 0:02:59 and 59.99 reads 0:00:59. Negative and
// NaN inputs both read as zero, which keeps a bad remainder from reaching the label.
TEST(CountdownText, HoursUnpaddedMinutesAndSecondsTwoDigits) {
  const std::pair<double, const char*> cases[] = {{179.98, "0:02:59"}, {180.0, "0:03:00"}, {59.99, "0:00:59"},
                                                  {3600.0, "1:00:00"}, {36000.5, "10:00:00"}, {0.0, "0:00:00"},
                                                  {-3.0, "0:00:00"},   {NAN, "0:00:00"}};
  for (const auto& [s, text] : cases) EXPECT_EQ(countdownText(s), text) << s;
}

// ---- HPBar --------------------------------------------------------------------------------

struct BarRig : test::CoreRig {
  HPBar* bar = nullptr;
  // Seed the store and the save time first: the credit is given when the bar is created, and tests
  // read the result without stepping a frame.
  void open() {
    t.open([this](Scene& s) {
      bar = &s.create("HPBar").add<HPBar>();
      bar->almazText = s.create("A").add<Label>();
      bar->coinText = s.create("C").add<Label>();
      bar->energyText = s.create("E").add<Label>();
      bar->maxenergyText = s.create("M").add<Label>();
    });
  }
};

struct EnergyBar : ::testing::Test, BarRig {};

// Whole periods count and the remainder is dropped: 299 s gives 0 points, 300 s gives 1, and 600 s
// gives 2. Thirty days would be 2592000 / 300 = 8640 points, but the cap stops the meter at 100. A
// save 600 s ahead gives nothing and takes nothing away.
TEST_F(EnergyBar, CreditsOnePointPerFull300SecondsAway) {
  const std::pair<seconds, int> cases[] = {{seconds{299}, 40}, {seconds{300}, 41}, {seconds{600}, 42},
                                           {-seconds{600}, 40}, {seconds{30 * 86400}, 100}};
  // All passes share one store, so energy and save time are written again each time; otherwise one
  // case's credit would carry into the next.
  for (const auto& [ago, expected] : cases) {
    prefs.setInt(keys::energy, 40);
    prefs.setInt(keys::maxenergy, 100);
    savedAgo(ago);
    open();
    EXPECT_EQ(energy(), expected) << ago.count();
    // A save in the future stays: that time was credited already.
    EXPECT_EQ(prefs.getString(keys::LastSaveTime), Utils::formatUniversal(t.clock.utcNow() - std::min(ago, seconds{0})));
  }
}

TEST_F(EnergyBar, EnergyAboveTheCapIsShownAndSavedAtTheCap) {
  prefs.setInt(keys::energy, 120);
  prefs.setInt(keys::maxenergy, 105);
  prefs.setInt(keys::coin, 77);
  prefs.setInt(keys::almaz, 4);
  open();
  EXPECT_EQ(energy(), 105);
  // 0.02 s is long enough for a fixed step, which is when the labels are filled and the cap is
  // applied again.
  t->frame(0.02f);
  EXPECT_EQ(bar->energyText->text, "105");
  EXPECT_EQ(bar->maxenergyText->text, "105");
  EXPECT_EQ(bar->coinText->text, "77");
  EXPECT_EQ(bar->almazText->text, "4");
  // A reward that overshoots while the bar is up is cut on the next step.
  prefs.setInt(keys::energy, 130);
  t->frame(0.02f);
  EXPECT_EQ(energy(), 105);
}

TEST_F(EnergyBar, RenewsTheSaveTimeEveryFixedStep) {
  prefs.setInt(keys::energy, 10);
  prefs.setInt(keys::maxenergy, 100);
  open();
  // Moves the wall clock alone; the engine still sees a single 0.02 s frame. At 300 s a point,
  // these five hours would be worth 60 points if the bar credited them.
  t.clock.advance(std::chrono::hours(5));
  t->frame(0.02f);
  EXPECT_EQ(prefs.getString(keys::LastSaveTime), Utils::formatUniversal(t.clock.utcNow()));
  // The bar itself credits only when created; five hours in a scene with it count for nothing.
  EXPECT_EQ(energy(), 10);
}

// ---- The running countdown -----------------------------------------------------------------

struct CountdownRig : test::CoreRig {
  ScreenManager* manager = nullptr;
  energhiaSeconds* shown = nullptr;
  GameObject* label = nullptr;
  void open() {
    t.open([this](Scene& s) {
      manager = &s.create("ScreenManager").add<ScreenManager>();
      // The label sits on its own object, apart from the component that drives it, so a test can
      // see it being deactivated by itself.
      label = &s.create("Timer");
      auto& holder = s.create("Holder").add<energhiaSeconds>();
      holder.tttext = label->add<Label>();
      shown = &holder;
    });
  }
};

struct Countdown : ::testing::Test, CountdownRig {};

// The first point falls between 178.9 s and 179.1 s of running time, and the text then starts over
// at 0:02:59. The second is due at 2 x 179 = 358 s and is in by 358.1 s, so the countdown restarts
// without losing time.
TEST_F(Countdown, WritesTheTextAndAddsAPointEvery179Seconds) {
  prefs.setInt(keys::energy, 50);
  prefs.setInt(keys::maxenergy, 100);
  open();
  t.seconds(0.5);
  EXPECT_EQ(prefs.getString(keys::ttt), "0:02:59");
  EXPECT_EQ(label->get<Label>()->text, "0:02:59");
  t.seconds(178.4);
  EXPECT_EQ(energy(), 50);
  t.seconds(0.2);
  EXPECT_EQ(energy(), 51);
  EXPECT_EQ(prefs.getString(keys::ttt), "0:02:59");
  t.seconds(179.0);
  EXPECT_EQ(energy(), 52);
}

// 100 s run, then frames worth 200 s pass at scale zero, then 80 s more run. The point arrives
// because 100 + 80 exceeds 179; had the frozen frames counted, energy would have changed before
// the scale was restored.
TEST_F(Countdown, StandsStillAtTimeScaleZero) {
  prefs.setInt(keys::energy, 50);
  prefs.setInt(keys::maxenergy, 100);
  open();
  t.seconds(100.0);
  const std::string before = prefs.getString(keys::ttt);
  t->time().setTimeScale(0.0f);
  for (int i = 0; i < 60 * 200; ++i) t->frame(1.0f / 60.0f);
  EXPECT_EQ(prefs.getString(keys::ttt), before);
  EXPECT_EQ(energy(), 50);
  t->time().setTimeScale(1.0f);
  t.seconds(80.0);
  EXPECT_EQ(energy(), 51);
}

TEST_F(Countdown, AtOrAboveTheCapAPointLeavesTheCapAndTheLabelGoes) {
  prefs.setInt(keys::energy, 120);
  prefs.setInt(keys::maxenergy, 100);
  open();
  t->frame(0.02f);
  EXPECT_FALSE(label->activeSelf());
  // With the earlier frame this passes 179 s, so a point falls due. It sets energy to the cap,
  // turning 120 into 100 rather than 121.
  t.seconds(179.5);
  EXPECT_EQ(energy(), 100);
  // Once gone it stays gone while the scene lives, even with energy below the cap.
  prefs.setInt(keys::energy, 10);
  t.seconds(1.0);
  EXPECT_FALSE(label->activeSelf());
  // The countdown text remains in the store although its label is hidden.
  EXPECT_NE(prefs.getString(keys::ttt), "");
}

// ---- Priced start buttons ------------------------------------------------------------------

struct PricedCase {
  // Selects both the balance to seed and the component to test: the energy key means statminus,
  // otherwise statminuskey.
  std::string_view key;
  int held;
  bool usable;
  int left;  // after a press
};

class PricedStart : public ::testing::TestWithParam<PricedCase>, public test::CoreRig {};

TEST_P(PricedStart, UsableFromItsPriceAndPaysWhenItOpensTheScene) {
  const PricedCase& c = GetParam();
  const bool energyPriced = c.key == keys::energy;
  prefs.setInt(c.key, c.held);
  Button* button = nullptr;
  // The target has to be a known scene, since a press towards an unknown one neither opens nor
  // charges.
  t->addScene("Target", [](Scene&) {});
  t.open([&](Scene& s) {
    GameObject& o = s.create("Start");
    button = &o.add<Button>();
    if (energyPriced)
      o.add<statminus>().SceneName = "Target";
    else
      o.add<statminuskey>().SceneName = "Target";
  });
  // The component needs a frame to set the button's usable state from the balance.
  t.frames(1);
  EXPECT_EQ(button->interactable, c.usable);
  // The handler is called directly and so bypasses the disabled button. The cases that can't pay
  // therefore prove that the handler checks the price itself.
  GameObject& o = button->object();
  if (energyPriced)
    o.get<statminus>()->klickenergi();
  else
    o.get<statminuskey>()->klickenergi();
  // Paid at once, opened after the frame.
  EXPECT_EQ(prefs.getInt(c.key), c.left);
  t.frames(1);
  EXPECT_EQ(active(), c.usable ? "Target" : "Test");
}

// The prices are 5 energy and 1 key, and holding exactly the price is enough: 5 energy leaves 0,
// 23 leaves 18, and 4 is refused untouched. For keys, 1 leaves 0 and 3 leaves 2.
INSTANTIATE_TEST_SUITE_P(Cases, PricedStart,
                         ::testing::Values(PricedCase{keys::energy, 4, false, 4}, PricedCase{keys::energy, 5, true, 0},
                                           PricedCase{keys::energy, 23, true, 18}, PricedCase{keys::key, 0, false, 0},
                                           PricedCase{keys::key, 1, true, 0}, PricedCase{keys::key, 3, true, 2}));

struct EnergyParts : ::testing::Test, test::CoreRig {};

// Both balances would cover the price, so the scene name is the sole reason for refusal. The scene
// has to be checked before anything is deducted, or the player would pay and stay where they are.
TEST_F(EnergyParts, PricedStartToAnUnknownSceneCostsNothing) {
  prefs.setInt(keys::energy, 50);
  prefs.setInt(keys::key, 2);
  statminus* e = nullptr;
  statminuskey* k = nullptr;
  t.open([&](Scene& s) {
    e = &s.create("E").add<statminus>();
    e->SceneName = "Nowhere";
    k = &s.create("K").add<statminuskey>();
    k->SceneName = "";
  });
  ::testing::internal::CaptureStderr();
  e->klickenergi();
  k->klickenergi();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Nowhere"), std::string::npos);
  EXPECT_EQ(energy(), 50);
  EXPECT_EQ(prefs.getInt(keys::key), 2);
}

TEST_F(EnergyParts, EnergyStatShowsEnergyAndCap) {
  prefs.setInt(keys::energy, 33);
  prefs.setInt(keys::maxenergy, 110);
  EnergyStat* stat = nullptr;
  t.open([&](Scene& s) {
    stat = &s.create("Stat").add<EnergyStat>();
    stat->eng = s.create("E").add<Label>();
    stat->maxEng = s.create("M").add<Label>();
  });
  t->frame(0.02f);
  EXPECT_EQ(stat->eng->text, "33");
  EXPECT_EQ(stat->maxEng->text, "110");
}

}  // namespace
}  // namespace hx
