/*
 * Checks how pausing a run stops game time and how continuing hands the time scale back. Two
 * things set that scale during play, the pace schedule and slow time; a pause switches off
 * whichever is active, and continuing switches the same one on again. Leaving for the menu and
 * losing the window's focus go through the same pause state.
 */
#include <gtest/gtest.h>

#include "run/run_rig.hpp"

namespace hx {
namespace {

using test::RunRig;

bool turnButtonsShown(RunRig& r) { return r.object("LeftButton").activeSelf() && r.object("RightButton").activeSelf(); }

TEST(Pause, FreezesTheRunAndHidesTheControls) {
  RunRig r;
  r.open(true);
  r.seconds(2.0);
  r.button("PauseButton").click();
  EXPECT_TRUE(r.object("PausePanel").activeSelf());
  EXPECT_FALSE(r.object("PauseButton").activeSelf());
  EXPECT_FALSE(turnButtonsShown(r));
  EXPECT_EQ(r.timeScale(), 0.0f);
  // Game time must stand exactly still over 120 frames, so this is compared for equality.
  const double game = r.t->time().gameTime();
  r.t.frames(120);
  EXPECT_EQ(r.t->time().gameTime(), game);
  EXPECT_EQ(r.timeScale(), 0.0f) << "the pace is held off";
}

TEST(Pause, WithoutSlowTimeThePaceComesBackOnTheNextTick) {
  RunRig r;
  r.open();
  r.pace().time = 650.0f;  // 1.3 on the schedule
  r.t.frames(1);
  ASSERT_FLOAT_EQ(r.timeScale(), 1.3f);
  r.button("PauseButton").click();
  EXPECT_FALSE(r.pace().timeSpeed);
  // speed12 records whether slow time was running at the pause; here it was not, so continuing
  // gives control back to the pace.
  EXPECT_FALSE(r.pause().speed12);
  r.t.frames(30);
  r.button("ContinueButton").click();
  EXPECT_TRUE(r.pace().timeSpeed);
  // Continuing sets plain 1.0 first; the pace puts its own 1.3 back in the next frame.
  EXPECT_EQ(r.timeScale(), 1.0f);
  EXPECT_TRUE(r.object("PauseButton").activeSelf());
  EXPECT_TRUE(turnButtonsShown(r));
  r.t.frames(1);
  EXPECT_FLOAT_EQ(r.timeScale(), 1.3f);
  EXPECT_GT(r.pace().time, 650.0f);
}

TEST(Pause, DuringSlowTimeTheCountdownCarriesOnAtScaleOne) {
  RunRig r;
  r.t.prefs.setInt(keys::tim, 1);
  r.open();
  r.t.frames(1);
  r.button("SkillTime").click();  // 5 s of slow time, the last charge
  r.seconds(2.0);
  const float left = r.slow().time;
  EXPECT_NEAR(left, 3.0f, 0.05f);
  r.button("PauseButton").click();
  EXPECT_TRUE(r.pause().speed12);
  EXPECT_FALSE(r.slow().speedtime);
  r.t.frames(60);
  EXPECT_FLOAT_EQ(r.slow().time, left);

  r.t.prefs.setInt(keys::tim, 1);  // a charge bought meanwhile, so the button comes back
  r.button("ContinueButton").click();
  EXPECT_TRUE(r.slow().speedtime);
  // The pace stays off until the countdown ends, or it would set its own scale during the rest of
  // slow time.
  EXPECT_FALSE(r.pace().timeSpeed);
  EXPECT_EQ(r.timeScale(), 1.0f);
  // Measured in real time: the 3 s left must take about 3 s, within two frames at 60 per second.
  const double realStart = r.t->time().realTime();
  while (r.slow().speedtime) {
    ASSERT_EQ(r.timeScale(), 1.0f);
    r.t.frames(1);
  }
  EXPECT_NEAR(r.t->time().realTime() - realStart, left, 1.0 / 30.0) << "at scale 1, not 0.5";
  EXPECT_TRUE(r.pace().timeSpeed);
  EXPECT_EQ(r.t.prefs.getInt(keys::baf), 0);
  EXPECT_TRUE(r.button("SkillTime").interactable);
}

TEST(Pause, LosingFocusPausesARunInPlayOnly) {
  {
    RunRig r;
    r.open();
    r.t.frames(5);
    r.t->setFocus(false);
    EXPECT_TRUE(r.object("PausePanel").activeSelf());
    EXPECT_EQ(r.timeScale(), 0.0f);
    r.t->setFocus(true);
    r.t.frames(5);
    EXPECT_TRUE(r.object("PausePanel").activeSelf()) << "stays paused until the player continues";
    r.t->setFocus(false);  // already paused: nothing changes
    EXPECT_TRUE(r.object("PausePanel").activeSelf());
    r.button("ContinueButton").click();
    EXPECT_EQ(r.timeScale(), 1.0f);
  }
  {
    // Once the run is lost, losing focus must neither open the pause panel nor stop time.
    RunRig r;
    r.open();
    r.t.frames(5);
    r.wall();
    r.step();
    r.t->setFocus(false);  // the run has just been lost
    EXPECT_FALSE(r.object("PausePanel").activeSelf());
    EXPECT_NE(r.timeScale(), 0.0f);
  }
}

TEST(Pause, MenuButtonRestoresTheScaleLeavesAndBanks) {
  RunRig r;
  r.open();
  r.coin(3);
  r.step();
  r.button("PauseButton").click();
  r.button("MenuButton").click();
  EXPECT_EQ(r.timeScale(), 1.0f);
  // Banked at the click and checked again after the scene change, so the 3 coins are not paid
  // twice.
  EXPECT_EQ(r.t.prefs.getInt(keys::Coins), 3);
  r.t.frames(1);
  EXPECT_EQ(r.scene().index(), 0);
  EXPECT_EQ(r.t.prefs.getInt(keys::Coins), 3);
}

}  // namespace
}  // namespace hx
