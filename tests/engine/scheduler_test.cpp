/*
 * Checks that delayed calls and routines follow scaled game time and are dropped with their
 * object. Ticker counts both kinds of work, and the fixture puts a new one in a scene for each
 * test.
 */
#include <gtest/gtest.h>

#include "support/test_engine.hpp"

namespace hx {
namespace {

class Ticker : public Component {
 public:
  int calls = 0;
  int steps = 0;
  void later() { ++calls; }
  void ask(float s) { callLater(&Ticker::later, s); }
  Routine counting() {
    for (int i = 0; i < 3; ++i) {
      // Each wait begins when the previous one ends, so the steps fall at about 1, 2 and 3 s.
      co_await waitSeconds(1.0f);
      ++steps;
    }
  }
  void run() { startRoutine(counting()); }
};

struct SchedulerTest : ::testing::Test {
  test::TestEngine t;
  Ticker* ticker = nullptr;
  void SetUp() override {
    t.open([this](Scene& s) { ticker = &s.create("T").add<Ticker>(); });
  }
};

TEST_F(SchedulerTest, DelayedCallsWaitForGameTime) {
  ticker->ask(0.4f);
  t.seconds(0.3);
  EXPECT_EQ(ticker->calls, 0);
  t.seconds(0.15);
  EXPECT_EQ(ticker->calls, 1);
}

TEST_F(SchedulerTest, NothingRunsAtTimeScaleZero) {
  ticker->ask(0.2f);
  ticker->run();
  t->time().setTimeScale(0.0f);
  t.frames(600);
  EXPECT_EQ(ticker->calls, 0);
  EXPECT_EQ(ticker->steps, 0);
  t->time().setTimeScale(1.0f);
  t.seconds(3.05);
  EXPECT_EQ(ticker->calls, 1);
  EXPECT_EQ(ticker->steps, 3);
}

TEST_F(SchedulerTest, SlowTimeStretchesDelays) {
  ticker->ask(1.0f);
  t->time().setTimeScale(0.5f);
  t.frames(100);  // 1.67 s of real time is 0.83 s of game time
  EXPECT_EQ(ticker->calls, 0);
  // Now 130 frames, about 2.17 s of real time or 1.08 s of game time, past the 1 s delay.
  t.frames(30);
  EXPECT_EQ(ticker->calls, 1);
}

TEST_F(SchedulerTest, DestroyedObjectDropsItsCallsAndRoutines) {
  ticker->ask(0.5f);
  ticker->run();
  // The call has run and the routine is inside its second wait, so the destroy meets a suspended
  // routine.
  t.seconds(1.1);
  ASSERT_EQ(ticker->steps, 1);
  ticker->object().destroy();
  t.frames(1);
  EXPECT_EQ(t->activeScene().find("T"), nullptr);
  EXPECT_EQ(t->activeScene().scheduler().pending(), 0u);
  t.seconds(5.0);  // would crash or count if anything survived
}

}  // namespace
}  // namespace hx
