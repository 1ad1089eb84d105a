#include <gtest/gtest.h>

#include <algorithm>

#include "core/play_button_animation.hpp"
#include "core_fixture.hpp"
#include "engine/core/engine.hpp"

namespace hx {
namespace {

TEST(PlayButtonAnimation, PulsesUpToAbout1Point1AndBackOneStepPerTick) {
  test::CoreRig r;
  PlayButtonAnimation* anim = nullptr;
  r.t.open([&](Scene& s) { anim = &s.create("Play").add<PlayButtonAnimation>(); });
  GameObject& o = anim->object();
  float peak = 0.0f;
  int steps = 0;
  bool wentDown = false;
  // Up, then down to 1.0 again: about a hundred steps of 0.002.
  while (steps < 500 && !(wentDown && anim->up)) {
    r.t->frame(1.0f / 60.0f);
    ++steps;
    wentDown = wentDown || !anim->up;
    peak = std::max(peak, o.localScale.x);
  }
  EXPECT_NEAR(peak, 1.102f, 0.0015f);
  EXPECT_GE(steps, 100);
  EXPECT_LE(steps, 104);
  EXPECT_EQ(o.localScale.z, 0.0f);

  // Ticks shorter than 0.01 s gather until one step is due.
  const float before = o.localScale.x;
  r.t->frame(0.004f);
  EXPECT_EQ(o.localScale.x, before);
  r.t->frame(0.007f);
  EXPECT_NE(o.localScale.x, before);
}

}  // namespace
}  // namespace hx
