/*
 * Drives the hero controller through button calls, a movable wall and game time, on an in-memory
 * engine. The rig builds one small scene and keeps raw pointers into it; tests read the effects
 * from those objects, the sound counters and the store. A test builds the scene, presses a button
 * or moves the wall, then runs frames, since turning, contacts and delayed effects come with them.
 * Values the hero should find in the store are set before the build.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/keys.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/contacts/collider.hpp"
#include "run/hero_controller.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// A hero on its orbit, a wall to touch, and the objects the controller shows and hides.
struct HeroRig {
  test::TestEngine t;
  DPlayer* player = nullptr;
  AudioSource* turning = nullptr;
  AudioSource* dying = nullptr;
  GameObject* body = nullptr;
  GameObject* wall = nullptr;
  GameObject *panel = nullptr, *pause = nullptr, *spawner = nullptr, *death = nullptr, *win = nullptr;

  // Panel, win and death start hidden, pause and spawner shown, so each change the controller
  // makes can be seen.
  void build(bool dungeon = false, int stage = 0) {
    t.open([&, dungeon, stage](Scene& s) {
      panel = &s.create("Panel");
      panel->setActive(false);
      win = &s.create("Win");
      win->setActive(false);
      death = &s.create("Death");
      death->setActive(false);
      pause = &s.create("Pause");
      spawner = &s.create("Spawner");
      GameObject& hero = s.create("Hero");
      hero.localPosition = {0.0f, -1.5f};
      turning = &hero.add<AudioSource>(std::make_shared<Clip>(Clip{std::vector<std::int16_t>(44100), 44100}), 1.0f, true);
      // A second source of the same type on the same object, as the game wires it.
      dying = &hero.add<AudioSource>(std::make_shared<Clip>(Clip{std::vector<std::int16_t>(4410), 44100}), 1.0f, false);
      body = &s.create("Body", &hero);
      // The collider is on the child and the controller on its parent, so relay names the hero.
      body->add<Collider>(CircleShape{{0, 0}, 0.1f}, true).relay = hero;
      player = dungeon ? &hero.add<DPlayer1>() : &hero.add<DPlayer>();
      player->curentLVL = stage;
      player->GameOverPanel = panel;
      player->pauseButton = pause;
      player->spawner = spawner;
      player->deathh = death;
      player->playerr = body;
      player->win = win;
      player->haha = turning;
      player->deathSound = dying;
      wall = &s.create("Wall");
      wall->setTag("Dead");
      wall->add<Collider>(PolygonShape{{{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}}});
      // Inactive until touchWall(), so no run is lost by the wall before a test asks for it.
      wall->setActive(false);
    });
  }
  // The angle around the origin: the start at (0, -1.5) gives -90 degrees, far enough from the
  // jump at 180 that small turns can be subtracted.
  float heroDegrees() const {
    const Vec2 p = player->object().worldPosition();
    return std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
  }
  // The wall is moved first and switched on second, so it appears right on the body. It needs the
  // body, which a lost run removes, so call it while the run is on.
  void touchWall() {
    wall->localPosition = body->worldPosition();
    wall->setActive(true);
  }
};

// The endings use HeroRig without this fixture, as they need a new one for each case.
struct HeroTest : ::testing::Test, HeroRig {};

TEST_F(HeroTest, FirstRunWritesSpeedsAndTurnsAFixedAnglePerTick) {
  build();
  EXPECT_FLOAT_EQ(t.prefs.getFloat(keys::msl), 170.0f);
  EXPECT_FLOAT_EQ(t.prefs.getFloat(keys::msr), 170.0f);
  const float start = heroDegrees();
  player->LeftButtonDown();
  t.frames(1);
  // 3.4 is 170 / 50, not 170 / 60, so the turn is not the speed times the length of this frame.
  EXPECT_NEAR(heroDegrees() - start, 3.4f, 1e-3f);
  // Slow time halves game time, not the turn.
  t->time().setTimeScale(0.5f);
  t.frames(1);
  EXPECT_NEAR(heroDegrees() - start, 6.8f, 1e-3f);
  // Even with game time stopped, a frame adds the same 3.4 degrees.
  t->time().setTimeScale(0.0f);
  t.frames(1);
  EXPECT_NEAR(heroDegrees() - start, 10.2f, 1e-3f);
  player->RightButtonDown();
  t.frames(10);
  EXPECT_NEAR(heroDegrees() - start, 10.2f, 1e-3f);  // both held: no turn
}

// The release comes at 0.1 s and the second press at 0.3 s. The sound still plays at 0.45 s and is
// off at 0.55 s, though the button is held: the second press does not cancel the stop already due.
TEST_F(HeroTest, TurningSoundStopsByTheFirstReleaseEvenWhenPressedAgain) {
  build();
  player->LeftButtonDown();
  EXPECT_TRUE(turning->isPlaying());
  t.seconds(0.1);
  player->LeftButtonUp();
  t.seconds(0.2);
  player->LeftButtonDown();  // restarts the sound
  EXPECT_EQ(turning->timesStarted(), 2);
  t.seconds(0.15);
  EXPECT_TRUE(turning->isPlaying());
  t.seconds(0.1);  // 0.4 s after the first release
  EXPECT_FALSE(turning->isPlaying());
  EXPECT_TRUE(player->left);
}

TEST_F(HeroTest, ReleasingOneButtonWhileTheOtherIsHeldStopsTheSoundLater) {
  build();
  player->LeftButtonDown();
  player->RightButtonDown();
  player->RightButtonUp();
  t.seconds(0.35);
  EXPECT_TRUE(turning->isPlaying());
  t.seconds(0.1);
  EXPECT_FALSE(turning->isPlaying());
}

TEST_F(HeroTest, LostRunEndsOnceAndShowsThePanelOneSecondLater) {
  build();
  touchWall();
  t.frames(2);
  EXPECT_EQ(dying->timesStarted(), 1);
  // The hero carries two sources, so this catches a controller that plays the wrong one.
  EXPECT_EQ(turning->timesStarted(), 0);
  EXPECT_TRUE(death->activeSelf());
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_FALSE(spawner->activeSelf());
  EXPECT_EQ(t->activeScene().find("Body"), nullptr);
  t.seconds(0.9);
  EXPECT_FALSE(panel->activeSelf());
  t.seconds(0.2);
  EXPECT_TRUE(panel->activeSelf());
  // The hero's components go with it, so player, turning and dying must not be used from here on.
  EXPECT_EQ(t->activeScene().find("Hero"), nullptr);
  EXPECT_FALSE(win->activeSelf());
}

// One row of the endings table. The wanted stars are the larger of storedStars and gs capped at 3,
// the wanted next stage the larger of lvlnext and stage: gs 2 over 3 stored stars keeps 3, and
// stage 4 over lvlnext 3 gives 4.
struct Ending {
  int gs;
  int storedStars;
  int lvlnext;
  int stage;
  bool dungeon;
  int wantStars;
  int wantNext;
  bool won;
};

TEST(HeroEndings, StarsAndUnlockedStageAreOnlyRaised) {
  const Ending cases[] = {
      {1, 0, 3, 4, false, 1, 4, true},   // first win of stage 4
      {2, 3, 9, 4, false, 3, 9, true},   // replay: keeps 3 stars and lvlnext 9
      {2, 1, 0, 2, true, 2, 2, true},    // dungeon track keys
      {3, 0, 0, 1, false, 3, 1, true},   // three stars, no contact needed
      {4, 0, 0, 1, false, 3, 1, true},   // anything at or above 3 counts as three
  };
  for (const auto& c : cases) {
    HeroRig h;
    const std::string starsKey = c.dungeon ? keys::curentLVL1(c.stage) : keys::curentLVL(c.stage);
    const auto nextKey = c.dungeon ? keys::lvlnext1 : keys::lvlnext;
    h.t.prefs.setInt(starsKey, c.storedStars);
    h.t.prefs.setInt(nextKey, c.lvlnext);
    h.t.prefs.setInt(keys::gs, c.gs);
    h.build(c.dungeon, c.stage);
    // From gs 3 on the run must end without a touch.
    if (c.gs < 3) h.touchWall();
    h.t.seconds(0.5);
    EXPECT_EQ(h.t.prefs.getInt(starsKey), c.wantStars) << "gs " << c.gs;
    EXPECT_EQ(h.t.prefs.getInt(nextKey), c.wantNext) << "gs " << c.gs;
    EXPECT_EQ(h.win->activeSelf(), c.won);
    EXPECT_EQ(h.death->activeSelf(), c.gs < 3) << "three stars end without the death effect";
    // Now 1.5 s in, past the second after which a lost run shows its panel.
    h.t.seconds(1.0);
    EXPECT_FALSE(h.panel->activeSelf()) << "a won stage shows no game-over panel";
  }
}

TEST_F(HeroTest, OtherTagsAndLaterContactsChangeNothing) {
  build();
  // Only the tag differs from the lost run above, where two frames of contact were enough.
  wall->setTag("Record");
  touchWall();
  t.frames(3);
  EXPECT_FALSE(death->activeSelf());
  EXPECT_TRUE(spawner->activeSelf());
}

}  // namespace
}  // namespace hx
