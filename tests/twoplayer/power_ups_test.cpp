/*
 * Checks the three pickups of the two-player scene: shield charges, shrinking and slow time. Each
 * test puts a real pickup on a hero, steps until contact and ticks have run, and follows the
 * effect to its end. The effects belong to one hero, but the stored flags and the pace are shared
 * by the pair, so the tests also look at how one hero's pickup affects the other or the run.
 */
#include <gtest/gtest.h>

#include "twoplayer/two_player_rig.hpp"

namespace hx {
namespace {

using test::TwoPlayerRig;

TEST(TwoPlayerShield, TwoChargesBreakTwoWallsAndEachScores) {
  TwoPlayerRig r;
  r.t.prefs.setInt(keys::MaxArmor, 5);  // the survival upgrade plays no part here
  r.open();
  r.powerUp(2, 0);
  r.step();
  r.powerUp(2, 0);
  r.step();
  EXPECT_EQ(r.armour(2).timeArmor, 2);
  // The flag says that a charge is held, not how many: it is 1 with two charges.
  EXPECT_EQ(r.t.prefs.getInt(keys::ArmorNumber), 1);
  for (int wall = 0; wall < 2; ++wall) {
    const ObjectRef piece = r.touch(2, "Dead");
    r.step();
    EXPECT_FALSE(piece) << "wall " << wall;
    EXPECT_TRUE(r.touchable(2));
    // The first wall leaves one charge and the shield visible; the second takes the last charge
    // and hides it.
    EXPECT_EQ(r.shield(2).activeSelf(), wall == 0);
  }
  EXPECT_EQ(r.score().record, 2);
  EXPECT_EQ(r.respawn().NumberDead, 0);
  EXPECT_EQ(r.t.prefs.getInt(keys::ArmorNumber), 0);
  r.down(2);
  EXPECT_FALSE(r.touchable(2)) << "no charge left";
}

TEST(TwoPlayerShrink, APickupAgainAtClockThreeRestartsTheClockAtOne) {
  TwoPlayerRig r;
  r.open();
  r.powerUp(2, 1);
  r.step();
  EXPECT_EQ(r.hero(2).localScale, (Vec3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(r.t.prefs.getInt(keys::LittleNumber), 1);
  while (r.little(2).clock() < 3.0f) r.t.frames(1);
  r.powerUp(2, 1);
  r.step();
  EXPECT_NEAR(r.little(2).clock(), 1.0f, 0.05f);
  // The small size holds 3.8 s after the restart and is gone by 4.1 s, so the second pickup gives
  // about four more seconds.
  r.seconds(3.8);
  EXPECT_EQ(r.hero(2).localScale.x, 1.5f);
  r.seconds(0.3);
  EXPECT_EQ(r.hero(2).localScale, (Vec3{3.0f, 3.0f, 3.0f}));
  EXPECT_EQ(r.little(2).clock(), 0.0f);
  EXPECT_EQ(r.t.prefs.getInt(keys::LittleNumber), 0);
  EXPECT_EQ(r.hero(1).localScale.x, 3.0f) << "the other hero kept its size";
}

TEST(TwoPlayerSlowTime, TheFirstToEndTurnsThePaceBackOnWhileTheOtherRuns) {
  TwoPlayerRig r;
  r.open();
  r.powerUp(1, 2);
  r.step();
  EXPECT_EQ(r.timeScale(), 0.5f);
  EXPECT_FALSE(r.pace().timeSpeed);
  // Starting hero 2 three seconds later leaves it with about 3 s when hero 1's slow time ends.
  r.seconds(3.0);
  r.powerUp(2, 2);
  r.step();
  while (r.slow(1).running()) {
    ASSERT_FALSE(r.pace().timeSpeed);
    r.t.frames(1);
  }
  EXPECT_TRUE(r.pace().timeSpeed);
  EXPECT_TRUE(r.slow(2).running());
  EXPECT_NEAR(r.slow(2).time, 3.0f, 0.1f);
  // The pace is on again but sets the scale only in its own tick, so one frame has to pass.
  r.t.frames(1);
  EXPECT_EQ(r.timeScale(), 1.0f) << "the pace sets its own scale again";
}

// A countdown that lands on 0 exactly, or a scene length of 0, must still end.
TEST(TwoPlayerSlowTime, ACountdownEndingOnZeroEndsTheSlowTime) {
  TwoPlayerRig r;
  r.open();
  // Set before the pickup, so that the countdown starts from 0.
  r.slow(1).maxTime = 0;
  r.powerUp(1, 2);
  r.step();
  r.t.frames(2);
  EXPECT_FALSE(r.slow(1).running());
  EXPECT_TRUE(r.pace().timeSpeed);
  EXPECT_EQ(r.timeScale(), 1.0f);
  EXPECT_EQ(r.t.prefs.getInt(keys::TimeNumber), 0);
}

TEST(TwoPlayerFlags, EachFlagIsOneOnlyForAPowerUpFromAPickup) {
  struct Case {
    int kind;
    std::string_view flag;
  } const cases[] = {{0, keys::ArmorNumber}, {1, keys::LittleNumber}, {2, keys::TimeNumber}};
  for (const Case& c : cases) {
    TwoPlayerRig r;
    r.open();
    r.t.frames(1);
    EXPECT_EQ(r.t.prefs.getInt(c.flag), 0) << c.flag;
    EXPECT_TRUE(r.t.prefs.hasKey(c.flag)) << "written from the first tick";
    // The last hero to tick writes the flag: hero 2 here, whose pickup shows.
    r.powerUp(2, c.kind);
    r.step();
    EXPECT_EQ(r.t.prefs.getInt(c.flag), 1) << c.flag;
  }
}

}  // namespace
}  // namespace hx
