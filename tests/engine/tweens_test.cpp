/*
 * Checks the tweens a scene runs for its objects: their values over game time, their exact end,
 * and how they stop. The fixture's start method runs 0 to 1 for one owner, recording every value
 * in seen and every completion in done, which the tests compare after stepping time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/tweens.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

struct TweensTest : ::testing::Test {
  test::TestEngine t;
  GameObject* owner = nullptr;
  std::vector<float> seen;
  int done = 0;
  void SetUp() override {
    t.open([this](Scene& s) { owner = &s.create("Owner"); });
  }
  TweenId start(float seconds, Ease ease = Ease::Linear) {
    return t->activeScene().tweens().start(
        owner->id(), {0.0f, 1.0f, seconds, ease, [this](float v) { seen.push_back(v); }, [this] { ++done; }});
  }
};

TEST_F(TweensTest, FollowsGameTimeAndEndsExactlyOnItsTarget) {
  start(1.0f);
  // The starting value is delivered by start itself, before any frame has run.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen.back(), 0.0f);
  t.seconds(0.5);
  EXPECT_NEAR(seen.back(), 0.5f, 0.02f);
  t->time().setTimeScale(0.0f);
  const float paused = seen.back();
  t.frames(120);
  EXPECT_EQ(seen.back(), paused);  // a paused game holds its tweens
  t->time().setTimeScale(1.0f);
  // With the first half second this makes 1.1 s, past the end, yet the last value must be exactly
  // 1 and not beyond it.
  t.seconds(0.6);
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_EQ(done, 1);
  const auto count = seen.size();
  t.frames(10);
  EXPECT_EQ(seen.size(), count);
}

TEST_F(TweensTest, EaseInBackDipsBelowItsStartBeforeArriving) {
  start(1.0f, Ease::InBack);
  t.seconds(0.2);
  EXPECT_LT(seen.back(), 0.0f);
  t.seconds(0.9);
  EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(TweensTest, EndsWithItsObjectAndWhenStopped) {
  const TweenId a = start(1.0f);
  t.seconds(0.2);
  t->activeScene().tweens().stop(a);
  const auto afterStop = seen.size();
  t.seconds(0.2);
  EXPECT_EQ(seen.size(), afterStop);

  start(1.0f);
  owner->destroy();
  t.frames(1);
  const auto afterDestroy = seen.size();
  t.seconds(1.5);
  EXPECT_EQ(seen.size(), afterDestroy);
  // Neither stopping a tween nor destroying its owner counts as completion.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(t->activeScene().tweens().size(), 0u);
}

TEST_F(TweensTest, ACompletionMayStartTheNextTween) {
  auto& tweens = t->activeScene().tweens();
  // The first tween has no update function, only a completion, which adds to the scene's tweens
  // while they are being advanced. The two take 0.2 s together, within the 0.3 s stepped below.
  tweens.start(owner->id(), {0.0f, 1.0f, 0.1f, Ease::Linear, {}, [&] {
                               tweens.start(owner->id(), {1.0f, 0.0f, 0.1f, Ease::Linear,
                                                          [this](float v) { seen.push_back(v); }, [this] { ++done; }});
                             }});
  t.seconds(0.3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(seen.back(), 0.0f);
}

}  // namespace
}  // namespace hx
