// Steering as a player of the genre expects: the hero starts at the top, so left moves it
// left; each turn button reacts anywhere in its lower half of the screen, except on the
// skill tray, whose buttons keep their own taps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "run/run_rig.hpp"

namespace hx {
namespace {

using test::RunRig;

TEST(Steering, HeroStartsAtTheTopAndLeftTurnsItLeft) {
  RunRig r;
  r.open();
  const Vec2 start = r.body().worldPosition();
  EXPECT_NEAR(start.x, 0.0f, 0.01f);
  EXPECT_GT(start.y, 0.0f);
  r.button("LeftButton").press();
  r.t.frames(5);
  r.button("LeftButton").release();
  EXPECT_LT(r.body().worldPosition().x, -0.3f) << "five ticks of 3.4 degrees to the left";
}

TEST(Steering, TurnAreasFillTheLowerHalvesAroundTheSkillTray) {
  struct Case {
    Vec2 at;  // canvas point, y up from the centre
    bool left, right;
  } const cases[] = {
      {{-520.0f, -940.0f}, true, false},  // bottom-left corner
      {{-40.0f, -300.0f}, true, false},   // up near the orbit, just left of the middle
      {{-500.0f, -520.0f}, true, false},  // beside the tray
      {{520.0f, -940.0f}, false, true},
      {{40.0f, -700.0f}, false, true},
      {{-135.0f, -520.0f}, false, false},  // on the tray between two skills
      {{0.0f, 300.0f}, false, false},      // the upper half steers nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    RunRig r;
    r.open();
    r.t->input().pointerDown(7, c.at);
    r.t.frames(1);
    EXPECT_EQ(r.controller().left, c.left);
    EXPECT_EQ(r.controller().right, c.right);
    r.t->input().pointerUp(7);
    r.t.frames(1);
    EXPECT_FALSE(r.controller().left || r.controller().right);
  }
}

TEST(Steering, ASkillButtonInsideTheTurnAreaKeepsItsTap) {
  RunRig r;
  r.t.prefs.setInt(keys::def, 1);
  r.open();
  r.step();
  ASSERT_TRUE(r.button("SkillArmor").interactable);
  r.t->input().pointerDown(3, r.object("SkillArmor").worldPosition());
  r.t.frames(2);
  EXPECT_FALSE(r.controller().left || r.controller().right);
  EXPECT_EQ(r.t.prefs.getInt(keys::def), 0) << "the charge was spent";
}

}  // namespace
}  // namespace hx
