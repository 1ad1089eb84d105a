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

// A desktop window wider than the column: the bands beside it belong to the turn areas
// below and to nothing above, and a button in the column is hit where it is drawn.
TEST(Steering, AWideWindowsBandsSteerAndItsButtonsAreHitWhereDrawn) {
  const Vec2 window{1920.0f, 1080.0f};
  struct Case {
    const char* name;
    Vec2 at;  // window pixels, origin top-left
    bool left, right, paused;
  } const cases[] = {
      {"far left, low", {30.0f, 1050.0f}, true, false, false},
      {"far right, low", {1890.0f, 900.0f}, false, true, false},
      {"far left, high", {30.0f, 60.0f}, false, false, false},
      {"pause", {0.0f, 0.0f}, false, false, true},  // placed on the button below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunRig r;
    r.t->view = fitCanvas(window);
    r.open();
    const Vec2 drawn = r.t->view.toOutput(rectOf(r.button("PauseButton")).center);
    const Vec2 at = r.t->view.fromWindow(c.paused ? drawn : c.at, window);
    r.t->input().pointerDown(7, at);
    r.t.frames(1);
    EXPECT_EQ(r.controller().left, c.left);
    EXPECT_EQ(r.controller().right, c.right);
    EXPECT_EQ(r.timeScale() == 0.0f, c.paused);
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
