/*
 * Plays Survival runs in a headless App under its autopilot, each on a store in a scratch folder
 * of its own, and judges them by whether the hero lives and by its angle.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.hpp"
#include "engine/core/engine.hpp"
#include "run/hero_controller.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

struct Outcome {
  bool alive = false;
  std::string heroAngle;
};

Outcome play(std::uint64_t seed, long long frames) {
  const test::TempDir dir;
  AppOptions o;
  o.headless = true;
  o.frames = frames;
  o.seed = seed;
  o.store = dir / "prefs.db";
  o.autoplay = true;
  o.scene = std::string("Survival");
  Outcome out;
  {
    App app(o);
    EXPECT_TRUE(app.ok()) << app.error();
    for (long long f = 0; f < frames; ++f) app.engine().frame(1.0f / 60.0f);
    // A scene without the player counts as a lost run.
    auto* player = app.engine().activeScene().findComponent<DPlayer>();
    out.alive = player && player->live();
    out.heroAngle = app.debugValue("heroAngle");
  }
  return out;
}

// If the pilot cannot last a minute, the openings or the speeds are wrong.
TEST(Autoplay, SurvivesAMinuteOnTenSeeds) {
  // 60 * 61 = 3660 frames of 1/60 s make 61 s.
  for (std::uint64_t seed = 1; seed <= 10; ++seed) EXPECT_TRUE(play(seed, 60 * 61).alive) << "seed " << seed;
}

TEST(Autoplay, ARunReplaysExactlyFromItsSeed) {
  const Outcome a = play(42, 900);
  const Outcome b = play(42, 900);
  EXPECT_EQ(a.heroAngle, b.heroAngle);
  // A different seed must end elsewhere, or the equality above would prove little.
  EXPECT_NE(a.heroAngle, play(43, 900).heroAngle);
}

}  // namespace
}  // namespace hx
