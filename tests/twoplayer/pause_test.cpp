/*
 * Checks what pausing stops and what continuing brings back in the two-player scene. Pausing sets
 * the time scale to 0 and switches off both the pace and the slow-time countdowns, since either
 * could otherwise bring time back. The pause manager's speed12 remembers whether slow time was
 * running, and that decides whether continuing restarts the pace or the countdowns.
 */
#include <gtest/gtest.h>

#include "twoplayer/two_player_rig.hpp"

namespace hx {
namespace {

using test::TwoPlayerRig;

// True only when all four buttons are active; the first hidden one makes it false.
bool turnButtonsShown(TwoPlayerRig& r) {
  for (const char* name : {"P1 Left", "P1 Right", "P2 Left", "P2 Right"})
    if (!r.object(name).activeSelf()) return false;
  return true;
}

TEST(TwoPlayerPause, FreezesTheRunAndHidesEveryTurnButton) {
  TwoPlayerRig r;
  r.open();
  r.t.frames(1);
  // With one hero down the respawn timer is running, so there is something for the pause to stop.
  r.down(1);
  r.player(2).LeftButtonDown();
  r.button("PauseButton").click();
  EXPECT_TRUE(r.object("PausePanel").activeSelf());
  EXPECT_FALSE(r.object("PauseButton").activeSelf());
  EXPECT_FALSE(turnButtonsShown(r));
  EXPECT_EQ(r.timeScale(), 0.0f);
  const float timer = r.respawn().elapsed();
  r.t.frames(120);
  EXPECT_EQ(r.respawn().elapsed(), timer) << "the respawn timer stops too";
  EXPECT_EQ(r.timeScale(), 0.0f) << "the pace is held off";
}

TEST(TwoPlayerPause, WithoutSlowTimeResumeRunsThePaceAgainWithBothCountdownsClear) {
  TwoPlayerRig r;
  r.open();
  r.pace().time = 450.0f;  // 1.2 on the schedule
  r.t.frames(1);
  r.button("PauseButton").click();
  EXPECT_FALSE(r.pause().speed12);
  EXPECT_FALSE(r.pace().timeSpeed);
  r.button("ContinueButton").click();
  EXPECT_TRUE(r.pace().timeSpeed);
  EXPECT_FALSE(r.slow(1).speedtime);
  EXPECT_FALSE(r.slow(2).speedtime);
  EXPECT_TRUE(turnButtonsShown(r));
  EXPECT_TRUE(r.object("PauseButton").activeSelf());
  // Continuing only switches the pace on; the scale is read after a frame in which the pace can
  // write it.
  r.t.frames(1);
  EXPECT_FLOAT_EQ(r.timeScale(), 1.2f);
}

TEST(TwoPlayerPause, DuringSlowTimeTheCountdownGoesOnAtScaleOneWithThePaceOff) {
  TwoPlayerRig r;
  r.open();
  r.powerUp(2, 2);
  r.step();
  r.seconds(4.0);
  const float left = r.slow(2).time;
  r.button("PauseButton").click();
  EXPECT_TRUE(r.pause().speed12);
  EXPECT_FALSE(r.slow(2).speedtime);
  r.t.frames(60);
  EXPECT_EQ(r.slow(2).time, left);
  r.button("ContinueButton").click();
  // Both heroes' countdowns are switched on, though only hero 2 has time left; running() is what
  // tells them apart.
  EXPECT_TRUE(r.slow(1).speedtime && r.slow(2).speedtime);
  EXPECT_FALSE(r.pace().timeSpeed);
  EXPECT_FALSE(r.pause().speed12);
  // Checked before each frame, so the pace may come back only once the countdown has ended.
  while (r.slow(2).running()) {
    ASSERT_EQ(r.timeScale(), 1.0f);
    ASSERT_FALSE(r.pace().timeSpeed);
    r.t.frames(1);
  }
  EXPECT_TRUE(r.pace().timeSpeed);
  EXPECT_FALSE(r.slow(1).running()) << "the hero without slow time stays idle";
}

TEST(TwoPlayerPause, LosingFocusPausesARunInPlayOnly) {
  struct Case {
    bool bothDown, paused;
    // With both heroes down the game-over panel is up and no pause opens over it; a run already
    // paused just keeps its panel.
    bool panelAfter;
  } const cases[] = {{false, false, true}, {true, false, false}, {false, true, true}};
  for (const Case& c : cases) {
    TwoPlayerRig r;
    r.open();
    r.t.frames(1);
    if (c.bothDown) {
      r.down(1);
      r.down(2);
    }
    if (c.paused) r.button("PauseButton").click();
    r.t->setFocus(false);
    EXPECT_EQ(r.object("PausePanel").activeSelf(), c.panelAfter) << c.bothDown << c.paused;
    if (c.panelAfter) {
      EXPECT_EQ(r.timeScale(), 0.0f);
    }
  }
}

}  // namespace
}  // namespace hx
