#include <gtest/gtest.h>

#include "engine/core/time.hpp"

namespace hx {
namespace {

TEST(EngineTime, FixedStepsFollowScaledTime) {
  Time t;
  int steps = 0;
  for (int i = 0; i < 60; ++i) steps += t.beginFrame(1.0f / 60.0f);
  EXPECT_EQ(steps, 50);  // one second of game time at 0.02 s a step
  t.setTimeScale(0.0f);
  EXPECT_EQ(t.beginFrame(1.0f / 60.0f), 0);
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.0f);
}

}  // namespace
}  // namespace hx
