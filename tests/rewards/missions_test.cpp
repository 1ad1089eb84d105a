/*
 * Checks the two mission lists: ten lasting achievements and five timed missions that a refresh
 * brings back. In both, stored counters open a claim button, the claim pays and writes a flag, and
 * the row disappears at a following step, so tests change the store and then run a few frames
 * before looking. The timed list also keeps a period start in the store, which decides when its
 * refresh opens. Achievement flags are stored under go1 and so on, timed ones under goo1 and so
 * on.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/instant_text.hpp"
#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/achievements.hpp"
#include "rewards/timed_missions.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

using namespace std::chrono_literals;

// Builds the ten rows with their claim buttons and the coin label. The arrays count from 0 and the
// missions from 1, so claim[0] belongs to miss1.
struct AchievementRig {
  test::TestEngine t;
  NagradiMisions* m = nullptr;
  std::array<Button*, 10> claim{};
  std::array<GameObject*, 10> row{};
  Label* coins = nullptr;

  void open() {
    t.open([this](Scene& s) {
      m = &s.create("Missions").add<NagradiMisions>();
      const std::array<Ref<Button>*, 10> slots{&m->mis1, &m->mis2, &m->mis3, &m->mis4, &m->mis5,
                                               &m->mis6, &m->mis7, &m->mis8, &m->mis9, &m->mis10};
      const std::array<ObjectRef*, 10> rows{&m->go1, &m->go2, &m->go3, &m->go4, &m->go5,
                                            &m->go6, &m->go7, &m->go8, &m->go9, &m->go10};
      for (std::size_t i = 0; i < 10; ++i) {
        row[i] = &s.create("Row");
        claim[i] = &s.create("Claim", row[i]).add<Button>();
        // Shut from the start, so a claim found open was opened by the component.
        claim[i]->interactable = false;
        const std::array handlers{&NagradiMisions::miss1, &NagradiMisions::miss2, &NagradiMisions::miss3,
                                  &NagradiMisions::miss4, &NagradiMisions::miss5, &NagradiMisions::miss6,
                                  &NagradiMisions::miss7, &NagradiMisions::miss8, &NagradiMisions::miss9,
                                  &NagradiMisions::miss10};
        // The handler is captured by value for each row, since the handlers array is gone once
        // this pass of the loop ends.
        claim[i]->onClick = [this, fn = handlers[i]] { (m->*fn)(); };
        *slots[i] = claim[i];
        *rows[i] = row[i];
      }
      coins = &s.create("Coins").add<Label>();
      m->text1 = coins;
    });
    t.frames(3);
  }
  // Tells whether the claim of mission n, counted from 1, can be pressed; the overload without
  // arguments builds the scene.
  bool open(int n) const { return claim[static_cast<std::size_t>(n - 1)]->interactable; }
};

// Each case first sets values that fall just short, then values that are enough. The two rows for
// goal 5 show that it needs both counters: 3 with 3 and 4 with 2 stay shut, while 4 with 3 opens.
// Goal 10 stays shut with 10lvlhero at 1, however high nrhero is at 10.
TEST(Achievements, EachGoalOpensAtItsThreshold) {
  using Keys = std::vector<std::pair<std::string, int>>;
  struct Case {
    int n;
    Keys below, at;
  };
  const Case cases[] = {
      {1, {{"coin", 4999}}, {{"coin", 5000}}},
      {2, {{"almaz", 999}}, {{"almaz", 1000}}},
      {3, {{"lvlnext", 9}}, {{"lvlnext", 10}}},
      {4, {{"kubok", 99}}, {{"kubok", 100}}},
      {5, {{"lvlnext1", 3}, {"4curentLVL1", 3}}, {{"lvlnext1", 4}, {"4curentLVL1", 3}}},
      {5, {{"lvlnext1", 4}, {"4curentLVL1", 2}}, {{"lvlnext1", 5}, {"4curentLVL1", 3}}},
      {6, {{"lvlnext", 19}}, {{"lvlnext", 20}}},
      {7, {{"coin", 49999}}, {{"coin", 50000}}},
      {8, {{"almaz", 9999}}, {{"almaz", 10000}}},
      {9, {{"kubok", 999}}, {{"kubok", 1000}}},
      {10, {{"10lvlhero", 1}, {"nrhero", 10}}, {{"10lvlhero", 2}, {"nrhero", 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    // A fresh rig for each case, so that counters set for one goal cannot open another.
    AchievementRig r;
    r.open();
    // Set after opening, which shows that goals are checked while the screen runs and not only
    // when it starts.
    for (const auto& [k, v] : c.below) r.t.prefs.setInt(k, v);
    r.t.frames(3);
    EXPECT_FALSE(r.open(c.n));
    for (const auto& [k, v] : c.at) r.t.prefs.setInt(k, v);
    r.t.frames(3);
    EXPECT_TRUE(r.open(c.n));
  }
}

TEST(Achievements, ClaimPaysOnceHidesTheRowAndStaysOpenIfTheBalanceDrops) {
  AchievementRig r;
  r.t.prefs.setInt(keys::coin, 5000);
  r.open();
  ASSERT_TRUE(r.open(1));
  r.t.prefs.setInt(keys::coin, 100);  // spent elsewhere: the claim stays open this visit
  r.t.frames(3);
  EXPECT_TRUE(r.open(1));
  EXPECT_EQ(r.coins->text, "100");
  // Restored before the claim, so the 500 paid shows as 5500.
  r.t.prefs.setInt(keys::coin, 5000);
  r.claim[0]->click();
  EXPECT_EQ(r.t.prefs.getInt(keys::coin), 5500);
  EXPECT_EQ(r.t.prefs.getInt("go1"), 3);
  // The claim only writes the flag; the row is hidden by a later step, so it is still there right
  // after the click.
  EXPECT_TRUE(r.row[0]->activeSelf());
  r.t.frames(2);
  EXPECT_FALSE(r.row[0]->activeSelf());
  r.claim[0]->click();  // hidden: a second press cannot reach it
  EXPECT_EQ(r.t.prefs.getInt(keys::coin), 5500);
  EXPECT_EQ(r.coins->text, "5500");
}

// The flag is compared with a limit, not with the 3 a claim writes: 1 and -7 leave the row shown,
// 2, 3 and 99 hide it.
TEST(Achievements, ClaimedFlagsHideFromTwoUp) {
  AchievementRig r;
  r.t.prefs.setInt("go1", 1);
  r.t.prefs.setInt("go2", 2);
  r.t.prefs.setInt("go3", 3);
  r.t.prefs.setInt("go4", -7);
  r.t.prefs.setInt("go5", 99);
  r.open();
  EXPECT_TRUE(r.row[0]->activeSelf());
  EXPECT_FALSE(r.row[1]->activeSelf());
  EXPECT_FALSE(r.row[2]->activeSelf());
  EXPECT_TRUE(r.row[3]->activeSelf());
  EXPECT_FALSE(r.row[4]->activeSelf());
}

// Five timed missions with their refresh button, video button, countdown and trophy label. The
// default wait of 21600000 ms is six hours.
struct TimedRig {
  test::TestEngine t;
  VremenieMisions* m = nullptr;
  std::array<Button*, 5> claim{};
  std::array<GameObject*, 5> row{};
  Button* refresh = nullptr;
  Button* video = nullptr;
  Label* timer = nullptr;
  Label* trophies = nullptr;

  void open(float msToWait = 21600000.0f) {
    t.open([this, msToWait](Scene& s) {
      auto& o = s.create("Timed");
      m = &o.add<VremenieMisions>();
      m->msToWait = msToWait;
      const std::array<Ref<Button>*, 5> slots{&m->mis1, &m->mis2, &m->mis3, &m->mis4, &m->mis5};
      const std::array<ObjectRef*, 5> rows{&m->go1, &m->go2, &m->go3, &m->go4, &m->go5};
      for (std::size_t i = 0; i < 5; ++i) {
        row[i] = &s.create("Row");
        claim[i] = &s.create("Claim", row[i]).add<Button>();
        const std::array handlers{&VremenieMisions::miss1, &VremenieMisions::miss2, &VremenieMisions::miss3,
                                  &VremenieMisions::miss4, &VremenieMisions::miss5};
        claim[i]->onClick = [this, fn = handlers[i]] { (m->*fn)(); };
        *slots[i] = claim[i];
        *rows[i] = row[i];
      }
      refresh = &s.create("Refresh").add<Button>();
      m->RewardButton = refresh;
      // Routes the button to refreshAll(), which clears flags and counters and starts a new
      // period.
      refresh->onClick = [this] { m->refreshAll(); };
      video = &s.create("Video").add<Button>();
      // Shut from the start, so finding it open proves that the component saw a video ready.
      video->interactable = false;
      m->misAds = video;
      video->onClick = [this] { m->ads(); };
      timer = &s.create("Timer").add<Label>();
      m->Timertext = timer;
      trophies = &s.create("Trophies").add<Label>();
      m->text1 = trophies;
    });
    t.frames(3);
  }
};

// Each counter is raised after opening, first to a value that is too low and then to one that is
// enough, in a rig of its own.
TEST(TimedMissions, CountersOpenClaimsAtTheirThresholds) {
  struct Case {
    int n;
    const char* key;
    int below, at;
  };
  const Case cases[] = {{1, "kubok1", 9, 10}, {2, "adsX", 4, 5}, {3, "st", 4, 5}, {4, "du1", 0, 3}, {5, "sk1", 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TimedRig r;
    r.open();
    r.t.prefs.setInt(c.key, c.below);
    r.t.frames(2);
    EXPECT_FALSE(r.claim[static_cast<std::size_t>(c.n - 1)]->interactable);
    r.t.prefs.setInt(c.key, c.at);
    r.t.frames(2);
    EXPECT_TRUE(r.claim[static_cast<std::size_t>(c.n - 1)]->interactable);
  }
}

// Follows one whole period: two claims, their rows hidden, the wait run out, and a refresh that
// brings both rows back with every counter at 0.
TEST(TimedMissions, ClaimHidesItsRowAtTheNextStepAndRefreshBringsItBack) {
  TimedRig r;
  r.t.prefs.setInt(keys::adsX, 5);
  r.t.prefs.setInt(keys::kubok1, 14);
  r.t.prefs.setInt(keys::almaz, 10);
  r.open();
  r.claim[1]->click();
  EXPECT_EQ(r.t.prefs.getInt("goo2"), 3);
  // The 30 is added to the 10 already held, which a claim that overwrote the balance would fail.
  EXPECT_EQ(r.t.prefs.getInt(keys::almaz), 40);
  EXPECT_TRUE(r.row[1]->activeSelf());
  r.t.frames(2);
  EXPECT_FALSE(r.row[1]->activeSelf());
  r.claim[0]->click();
  EXPECT_EQ(r.t.prefs.getInt(keys::maxenergy), 5);
  r.t.frames(2);
  EXPECT_FALSE(r.row[0]->activeSelf());
  EXPECT_EQ(r.trophies->text, "14");  // counters keep counting after a claim

  EXPECT_FALSE(r.refresh->interactable);
  EXPECT_EQ(r.timer->text, "5:59:59");
  // One second past the six hours, so the refresh is surely due without running the frames
  // between.
  r.t.clock.set(r.t.clock.utcNow() + 6h + 1s);
  r.t.frames(2);
  ASSERT_TRUE(r.refresh->interactable);
  int refreshed = 0;
  r.m->onRefreshed = [&] { ++refreshed; };
  // Read before the click. No frame runs in between, so the stored start must match it to the
  // tick.
  const auto pressedAt = r.t.clock.localTicks();
  r.refresh->click();
  EXPECT_EQ(refreshed, 1);
  // Shut within the click itself, before any frame, so a second press cannot refresh again.
  EXPECT_FALSE(r.refresh->interactable);
  r.t.frames(2);
  EXPECT_TRUE(r.row[0]->activeSelf());
  EXPECT_TRUE(r.row[1]->activeSelf());
  // The counters are back at 0, so the rows return with their claims shut.
  EXPECT_FALSE(r.claim[0]->interactable);
  EXPECT_EQ(r.trophies->text, "0");
  for (const char* k : {"goo1", "goo2", "kubok1", "adsX", "st", "du1", "sk1"}) EXPECT_EQ(r.t.prefs.getInt(k), 0) << k;
  // The shared timer start is the refresh's, so the wheel restarts from it too.
  EXPECT_EQ(instant::parseTicks(r.t.prefs.getString(keys::lastOpen1)), pressedAt);
}

TEST(TimedMissions, PeriodStartsOnFirstOpenAndAnUnreadableOneRestarts) {
  // The cast gives the list a single element type; a bare nullptr beside string literals would not
  // compile here.
  for (const char* stored : {static_cast<const char*>(nullptr), "tomorrow", "-1"}) {
    SCOPED_TRACE(stored ? stored : "absent");
    TimedRig r;
    if (stored) r.t.prefs.setString(keys::lastOpen1, stored);
    // Read before opening, because the period has to start at the moment the screen opens and not
    // at a later frame.
    const auto opened = r.t.clock.localTicks();
    r.open(5000);
    EXPECT_EQ(instant::parseTicks(r.t.prefs.getString(keys::lastOpen1)), opened);
    EXPECT_FALSE(r.refresh->interactable);
    // With the frames open() has already run this is still short of 5 s; the 0.2 s below goes past
    // it.
    r.t.seconds(4.9);
    EXPECT_FALSE(r.refresh->interactable);
    r.t.seconds(0.2);
    EXPECT_TRUE(r.refresh->interactable);
  }
}

TEST(TimedMissions, VideoCountsOnlyWhenOneIsShown) {
  TimedRig r;
  r.open();
  // Called directly because the button is still shut. With no video ready, ads() must neither show
  // one nor count it.
  r.m->ads();
  EXPECT_EQ(r.t.prefs.getInt(keys::adsX), 0);
  EXPECT_EQ(r.t.ads.shown, 0);
  EXPECT_FALSE(r.video->interactable);
  r.t.ads.ready = true;
  r.t.frames(2);
  EXPECT_TRUE(r.video->interactable);
  r.video->click();
  EXPECT_EQ(r.t.ads.shown, 1);
  EXPECT_EQ(r.t.ads.lastPlacement, "Rewarded_Android");
  EXPECT_EQ(r.t.prefs.getInt(keys::adsX), 1);
  r.t.ads.ready = false;
  r.t.frames(2);
  EXPECT_TRUE(r.video->interactable);  // nothing makes it unusable again
  // The ad service is set up once for the whole visit, not again for each video.
  EXPECT_EQ(r.t.ads.initialized, 1);
}

}  // namespace
}  // namespace hx
