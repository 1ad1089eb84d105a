#include <gtest/gtest.h>

#include "core/keys.hpp"
#include "core/run_pace.hpp"
#include "run/ring_spawner.hpp"
#include "run/shrinking_ring.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

TEST(Rings, StartAtTenAndGoAtHalfAfterAboutThreeSeconds) {
  test::TestEngine t;
  // A reference that turns false once the ring is destroyed, where a plain pointer would dangle.
  ObjectRef ring;
  t.open([&](Scene& s) {
    GameObject& r = s.create("Ring");
    r.add<Hexagon>();
    ring = r;
  });
  EXPECT_FLOAT_EQ(ring->localScale.x, 10.0f);
  EXPECT_GE(ring->localRotation, 0.0f);
  EXPECT_LE(ring->localRotation, 360.0f);
  // (10 - 0.5) / 3 = 3.1667 s: frame 190 at 1/60 s is the first at or below 0.5.
  t.frames(189);
  ASSERT_TRUE(ring);
  // Each frame takes off 3 / 60 = 0.05: after 189 frames the scale is 10 - 9.45 = 0.55, and the
  // next one reaches 0.5.
  EXPECT_GT(ring->localScale.x, 0.5f);
  t.frames(1);
  EXPECT_FALSE(ring);
}

// A spawner whose templates record which one was made.
struct SpawnerTest : ::testing::Test {
  test::TestEngine t;
  Spawner* spawner = nullptr;
  std::vector<int> made;
  std::array<GameObject*, 5> banners{};

  void build() {
    t.open([this](Scene& s) {
      auto& sp = s.create("Spawner").add<Spawner>();
      // Template i notes i + 1, so numbers run from 1 to 20, and removes its object at once so
      // that none pile up.
      for (int i = 0; i < 20; ++i) sp.hexagonPrefab[static_cast<std::size_t>(i)] = Prefab{"R", [this, i](GameObject& root) {
        made.push_back(i + 1);
        root.destroy();
      }};
      for (int i = 0; i < 5; ++i) {
        banners[static_cast<std::size_t>(i)] = &s.create("Banner");
        banners[static_cast<std::size_t>(i)]->setActive(i == 0);
      }
      sp.textStage1 = banners[0];
      sp.textStage2 = banners[1];
      sp.textStage3 = banners[2];
      sp.textStage4 = banners[3];
      sp.textStage5 = banners[4];
      spawner = &sp;
    });
  }
  int maxMade() const { return made.empty() ? 0 : *std::max_element(made.begin(), made.end()); }
};

TEST_F(SpawnerTest, StagesOpenOnTimeWriteTheirKeysOnceAndSwapBanners) {
  build();
  // The second stage opens at 20 s: at 19.9 s only numbers up to 4 may appear, and 0.12 s later
  // the key and banner have changed.
  t.seconds(19.9);
  EXPECT_LE(maxMade(), 4);
  EXPECT_FALSE(t.prefs.hasKey(keys::Stage2));
  t.seconds(0.12);
  EXPECT_TRUE(spawner->stage2);
  EXPECT_EQ(t.prefs.getInt(keys::Stage2), 1);
  EXPECT_FALSE(banners[0]->activeSelf());
  EXPECT_TRUE(banners[1]->activeSelf());
  t.prefs.setInt(keys::Stage2, 7);  // written once per spawner, never again
  t.seconds(60.2);
  EXPECT_EQ(t.prefs.getInt(keys::Stage2), 7);
  for (auto k : {keys::Stage3, keys::Stage4, keys::Stage5}) EXPECT_EQ(t.prefs.getInt(k), 1) << k;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(banners[static_cast<std::size_t>(i)]->activeSelf());
  EXPECT_TRUE(banners[4]->activeSelf());
  // From 80 s on every roll opens, so exactly one ring per second of game time.
  made.clear();
  t.seconds(10.0);
  // One ring either way, as the ten seconds may begin anywhere between two spawns.
  EXPECT_NEAR(static_cast<double>(made.size()), 10.0, 1.0);
}

TEST_F(SpawnerTest, ClosedStageRollsAgainNextTickAndKnownStagesAreNotRewritten) {
  // Stored before the build, so that the new spawner finds the stage already known.
  t.prefs.setInt(keys::Stage3, 1);
  build();
  EXPECT_EQ(spawner->numberStage3Mission, 1);
  int closedRolls = 0;
  for (int i = 0; i < 120; ++i) {
    // Read before the frame, because a roll that makes a ring moves it on. A roll was closed when
    // this time has come, nothing was made and the number is from a later group.
    const float due = spawner->nextTimeToSpawn;
    const std::size_t before = made.size();
    t.frames(1);
    if (made.size() == before && t->time().gameTime() >= due && Spawner::groupOf(spawner->RandomStage1) > 1) {
      ++closedRolls;
      EXPECT_FLOAT_EQ(spawner->nextTimeToSpawn, due);  // nothing made, nothing delayed
    }
  }
  // Without a closed roll the check inside the loop would never have run.
  EXPECT_GT(closedRolls, 0);
  t.seconds(45.0);
  EXPECT_EQ(t.prefs.getInt(keys::Stage3), 1);
}

// The table climbs by 0.1 every 200 s but skips the step at 800, so 1200 gives 1.5 rather than
// 1.6, and it stays at 2.0 from 2200 on.
TEST(RunPace, ScheduleSteps) {
  const std::pair<float, float> table[] = {{0, 1.0f},    {199.9f, 1.0f}, {200, 1.1f},  {400, 1.2f}, {600, 1.3f},
                                           {800, 1.3f},  {999, 1.3f},    {1000, 1.4f}, {1200, 1.5f}, {2000, 1.9f},
                                           {2200, 2.0f}, {9000, 2.0f}};
  for (const auto& [seconds, scale] : table) EXPECT_FLOAT_EQ(TimeSpeed::scaleAt(seconds), scale) << seconds;
}

TEST(RunPace, OwnsTheScaleOnlyWhileOn) {
  test::TestEngine t;
  TimeSpeed* pace = nullptr;
  t.open([&](Scene& s) { pace = &s.create("Pace").add<TimeSpeed>(); });
  // Between the steps at 600 and 800, hence 1.3.
  pace->time = 650.0f;
  t.frames(1);
  EXPECT_FLOAT_EQ(t->time().timeScale(), 1.3f);
  pace->timeSpeed = false;
  t->time().setTimeScale(0.5f);
  t.frames(30);
  EXPECT_FLOAT_EQ(t->time().timeScale(), 0.5f);
  EXPECT_NEAR(pace->time, 650.0f + 1.0f / 60.0f, 1e-3f);  // stood still while off
  pace->timeSpeed = true;
  // One frame after it is switched on again, the pace overrides the 0.5 set meanwhile.
  t.frames(1);
  EXPECT_FLOAT_EQ(t->time().timeScale(), 1.3f);
}

}  // namespace
}  // namespace hx
