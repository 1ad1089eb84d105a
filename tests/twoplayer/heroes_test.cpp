/*
 * Drives a pair of heroes through turning, going down, coming back and leaving the run, in the
 * real scene 2 with its spawner held back. A wall placed on a hero takes its shield charge or,
 * without one, puts it down. With one hero down a 20 s timer runs in game time; with both down it
 * stops, and a panel opens from which the run is resumed or left. Every case builds its own rig,
 * since timers, charges and stored numbers carry over within one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "twoplayer/two_player_rig.hpp"

namespace hx {
namespace {

using test::TwoPlayerRig;

// Angle about the world origin, from -180 to 180. Differences are not unwrapped, so the turns
// measured here are kept small, 17 degrees at most.
float degreesOf(const GameObject& o) {
  const Vec2 p = o.worldPosition();
  return std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
}

TEST(TwoPlayerHeroes, EachTurnsUnderItsOwnButtonsAtAConstantAnglePerTick) {
  struct Case {
    bool left, right;
    float degreesPerTick;  // 170 x 0.02 s, counterclockwise positive
  } const cases[] = {{true, false, 3.4f}, {false, true, -3.4f}, {true, true, 0.0f}, {false, false, 0.0f}};
  for (const Case& c : cases) {
    for (float scale : {1.0f, 0.5f}) {
      TwoPlayerRig r;
      r.open();
      // The pace flag is cleared before the scale is set by hand, so that the frames run at the
      // scale of the case.
      r.pace().timeSpeed = false;
      r.t->time().setTimeScale(scale);
      r.t.frames(1);
      const float other = degreesOf(r.hero(2));
      const float before = degreesOf(r.hero(1));
      if (c.left) r.player(1).LeftButtonDown();
      if (c.right) r.player(1).RightButtonDown();
      r.t.frames(5);
      // Five frames at 3.4 give 17 degrees at scale 1 and at 0.5 alike: the turn goes by ticks,
      // not by scaled time. Both buttons together cancel out.
      EXPECT_NEAR(degreesOf(r.hero(1)) - before, 5.0f * c.degreesPerTick, 1e-3f)
          << c.left << c.right << " at scale " << scale;
      EXPECT_NEAR(degreesOf(r.hero(2)), other, 1e-4f) << "the other hero holds nothing";
    }
  }
}

TEST(TwoPlayerHeroes, ADownHeroTurnsScoresNothingPicksUpNothingAndGoesDownOnce) {
  TwoPlayerRig r;
  r.open();
  r.t.frames(1);
  r.down(1);
  EXPECT_EQ(r.look(1).color.a, 0.0f);
  EXPECT_FALSE(r.touchable(1));
  EXPECT_EQ(r.respawn().NumberDead, 1);
  EXPECT_TRUE(r.object("Hero1").activeSelf()) << "down, not destroyed";
  EXPECT_TRUE(r.object("Hero1Ghost").activeSelf());

  r.down(1);
  EXPECT_EQ(r.respawn().NumberDead, 1) << "no second time";
  r.cross(1);
  EXPECT_EQ(r.score().record, 0);
  const ObjectRef pickup = r.powerUp(1, 0);
  r.step();
  EXPECT_TRUE(pickup) << "left where it was";
  EXPECT_EQ(r.armour(1).timeArmor, 0);

  // Measured afresh, because being down does not stop the steering: two ticks of -3.4 make -6.8.
  const float before = degreesOf(r.hero(1));
  r.player(1).RightButtonDown();
  r.t.frames(2);
  EXPECT_NEAR(degreesOf(r.hero(1)) - before, -6.8f, 1e-3f);
}

TEST(TwoPlayerHeroes, ADownHeroIsBackAfterTwentySecondsOfGameTimeWithOneShieldCharge) {
  TwoPlayerRig r;
  r.open();
  r.t.frames(1);
  r.down(2);
  // 19.8 s and then 0.3 s straddle the 20 s limit. With about 0.2 s left the label still reads 1,
  // so a part of a second counts as a whole one.
  r.seconds(19.8);
  EXPECT_FALSE(r.touchable(2));
  EXPECT_EQ(r.object("Hero2Seconds").get<Label>()->text, "1");
  r.seconds(0.3);
  EXPECT_EQ(r.look(2).color, (Color{255.0f, 255.0f, 255.0f, 255.0f}));
  EXPECT_TRUE(r.touchable(2));
  EXPECT_EQ(r.armour(2).timeArmor, 1);
  EXPECT_TRUE(r.shield(2).activeSelf());
  EXPECT_EQ(r.respawn().NumberDead, 0);
  // A timed return sets the timer back to zero, so the next hero to go down waits the full 20 s.
  EXPECT_EQ(r.respawn().elapsed(), 0.0f);
  EXPECT_FALSE(r.object("Hero2Ghost").activeSelf());
  EXPECT_EQ(r.armour(1).timeArmor, 0) << "the hero that stayed up gets nothing";
  EXPECT_EQ(r.t.prefs.getInt(keys::ArmorNumber), 0) << "a charge from a respawn is no pickup";
}

TEST(TwoPlayerHeroes, TheRespawnTimerFollowsTheTimeScale) {
  struct Case {
    float scale;
    double realSeconds;
    float elapsed;
  } const cases[] = {{1.0f, 5.0, 5.0f}, {0.5f, 5.0, 2.5f}, {0.0f, 5.0, 0.0f}};
  for (const Case& c : cases) {
    TwoPlayerRig r;
    r.open();
    r.t.frames(1);
    r.down(1);
    r.pace().timeSpeed = false;
    r.t->time().setTimeScale(c.scale);
    // Going down has already run a few frames of the timer, so the case measures from here. At
    // scale 0.5, 300 frames are 5 s of real time and add 2.5 s.
    const float start = r.respawn().elapsed();
    r.t.frames(static_cast<int>(c.realSeconds * 60.0));
    EXPECT_NEAR(r.respawn().elapsed() - start, c.elapsed, 0.02f) << "scale " << c.scale;
  }
}

TEST(TwoPlayerHeroes, BothDownEndTheRunAndAResumeCarriesTheTimerOn) {
  TwoPlayerRig r;
  r.t.prefs.setInt(keys::crystal, 100);
  r.open();
  r.t.frames(1);
  r.down(1);
  r.seconds(7.0);
  r.down(2);
  EXPECT_EQ(r.respawn().NumberDead, 2);
  EXPECT_TRUE(r.object("GameOverPanel").activeSelf());
  EXPECT_FALSE(r.object("PauseButton").activeSelf());
  EXPECT_FALSE(r.object("Spawner").activeSelf());
  const float frozen = r.respawn().elapsed();
  EXPECT_NEAR(frozen, 7.0f, 0.1f);
  // Far more than the 13 s still to go, so a timer that kept running would have brought a hero
  // back by now.
  r.seconds(30.0);
  EXPECT_EQ(r.respawn().elapsed(), frozen) << "the timer stands while both are down";
  EXPECT_FALSE(r.touchable(1));
  EXPECT_EQ(r.timeScale(), 1.0f) << "the panel does not pause";

  r.button("ResumeButton").click();
  EXPECT_FALSE(r.object("GameOverPanel").activeSelf());
  EXPECT_TRUE(r.object("PauseButton").activeSelf());
  EXPECT_TRUE(r.object("Spawner").activeSelf());
  EXPECT_EQ(r.look(1).color, (Color{255.0f, 0.0f, 0.0f, 255.0f}));
  EXPECT_EQ(r.look(2).color, (Color{0.0f, 0.0f, 255.0f, 255.0f}));
  EXPECT_TRUE(r.touchable(1) && r.touchable(2));
  EXPECT_EQ(r.armour(1).timeArmor, 1);
  EXPECT_EQ(r.armour(2).timeArmor, 1);
  EXPECT_EQ(r.respawn().NumberDead, 0);
  r.object("Spawner").setActive(false);  // no ring of its own may reach them below
  r.t.frames(1);
  EXPECT_TRUE(r.shield(1).activeSelf() && r.shield(2).activeSelf());

  // The shield takes the next wall; the one after puts hero 1 down with 13 s to go.
  r.down(1);
  EXPECT_TRUE(r.touchable(1));
  r.down(1);
  EXPECT_FALSE(r.touchable(1));
  // Unlike a timed return, a resume keeps the timer's value: from about 7 s, 12.8 s more reaches
  // 19.8 and the last 0.3 s passes 20.
  EXPECT_NEAR(r.respawn().elapsed(), frozen, 0.1f) << "the timer goes on from where it stood";
  r.seconds(12.8);
  EXPECT_FALSE(r.touchable(1));
  r.seconds(0.3);
  EXPECT_TRUE(r.touchable(1));
}

TEST(TwoPlayerGameOver, ResumeCostsTheSceneCrystalsAndDoublesOrDoesNothing) {
  TwoPlayerRig r;
  r.t.prefs.setInt(keys::crystal, 25);
  r.open();
  r.t.frames(1);
  EXPECT_EQ(r.object("ResumePriceLabel").get<Label>()->text, "10");
  r.down(1);
  r.down(2);
  r.button("ResumeButton").click();
  // The resume switched the spawner on again, and its rings could take the shields before the
  // walls below do.
  r.object("Spawner").setActive(false);
  EXPECT_EQ(r.t.prefs.getInt(keys::crystal), 15);
  EXPECT_EQ(r.gameOver().crystal, 20);
  r.t.frames(1);
  EXPECT_EQ(r.object("ResumePriceLabel").get<Label>()->text, "20");

  for (int hero : {1, 1, 2, 2}) r.down(hero);  // shields first
  ASSERT_EQ(r.respawn().NumberDead, 2);
  r.t.frames(1);
  EXPECT_FALSE(r.button("ResumeButton").interactable) << "shown as not payable";
  // Calls the handler directly, past the disabled button, to show that it checks the price itself:
  // 15 crystals do not cover 20, so neither number changes.
  r.gameOver().ResumeButton();
  EXPECT_EQ(r.t.prefs.getInt(keys::crystal), 15);
  EXPECT_EQ(r.gameOver().crystal, 20);
  EXPECT_TRUE(r.object("GameOverPanel").activeSelf());
  EXPECT_FALSE(r.touchable(1));
}

TEST(TwoPlayerGameOver, ThePriceStopsDoublingAtTheLargestNumber) {
  TwoPlayerRig r;
  r.t.prefs.setInt(keys::crystal, 2'000'000'000);
  r.open();
  // Twice this price is 3,000,000,000, more than an int holds, so the price stops at 2,147,483,647
  // while the payment itself goes through in full.
  r.gameOver().crystal = 1'500'000'000;
  r.object("GameOverPanel").setActive(true);
  r.gameOver().ResumeButton();
  EXPECT_EQ(r.t.prefs.getInt(keys::crystal), 500'000'000);
  EXPECT_EQ(r.gameOver().crystal, 2'147'483'647);
}

TEST(TwoPlayerGameOver, LeavingLoadsTheMenuOrTheRunAgainAndReleasesThePickupFlags) {
  const std::pair<const char*, int> cases[] = {{"OverMenuButton", 0}, {"RestartButton", 2}, {"MenuButton", 0}};
  for (const auto& [name, scene] : cases) {
    TwoPlayerRig r;
    r.open();
    r.powerUp(2, 1);
    r.powerUp(1, 2);  // leaving in slow time
    r.step();
    ASSERT_EQ(r.t.prefs.getInt(keys::LittleNumber), 1);
    // The view compares the text rather than the pointers. This button is reached by pausing, the
    // other two by having both heroes down.
    if (std::string_view(name) == "MenuButton") {
      r.button("PauseButton").click();
    } else {
      r.down(1);
      r.down(2);
    }
    ASSERT_EQ(r.t.prefs.getInt(keys::LittleNumber), 1);
    r.button(name).click();
    // The flag is already released by the click, before the frame after which the new scene is
    // checked.
    EXPECT_EQ(r.t.prefs.getInt(keys::LittleNumber), 0) << name;
    r.t.frames(1);
    EXPECT_EQ(r.scene().index(), scene) << name;
    EXPECT_EQ(r.timeScale(), 1.0f) << name;
  }
}

}  // namespace
}  // namespace hx
