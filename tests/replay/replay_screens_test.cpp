// What the screens make of recorded runs: the ghost turns as the best run's hero did, the day's
// challenge draws the date's rings and keeps its best and days in a row, and Share hands over
// a code that checks out.
#include <gtest/gtest.h>

#include <cmath>

#include "replay/ghost.hpp"
#include "replay/viewer.hpp"
#include "replay/playback.hpp"
#include "replay/replay_desk.hpp"
#include "replay/replay_rig.hpp"
#include "replay/replay_table.hpp"
#include "replay/share_code.hpp"
#include "engine/widgets/widgets.hpp"
#include "run/hero_controller.hpp"

namespace hx::test {
namespace {

// The rig with the program's desk in the kept scene, over a table of its own.
struct DeskRig : RecordingRig {
  replay::ReplayTable table;
  replay::ReplayDesk* desk = nullptr;
  DeskRig() {
    recorder.reset();  // the plain rig's, whose hooks go with it
    recorder = std::make_unique<replay::Recorder>(*t, [this](replay::Recording&& r) {
      table.add(r, t.clock.utcNow());
      desk->noteDaily(r);
      kept.push_back(std::move(r));
    });
    desk = &t->persistentScene().create("Replays").add<replay::ReplayDesk>();
    desk->recorder = recorder.get();
    desk->table = &table;
  }
  [[nodiscard]] float heroDegrees() {
    const GameObject* body = t->activeScene().findComponent<DPlayer>()->playerr.get();
    const Vec2 p = body->worldPosition();
    return std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
  }
};

float ghostDegrees(Scene& s) {
  const Vec2 p = s.find("Ghost")->localPosition;
  return std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
}

TEST(ReplayGhost, TurnsAsTheBestRunsHeroDidAndOnlyWhenItIsOn) {
  DeskRig rig;
  rig.t.prefs.setFloat("msl", 230.0f);
  rig.presses("20 press LeftButton\n50 release LeftButton\n70 press RightButton\n85 release RightButton\n");
  rig.open("Survival");
  rig.frames(100);
  const float recorded = rig.heroDegrees();
  rig.leave();

  // A run of its own, steered otherwise: the ghost is where the best run's hero was.
  rig.presses("");
  rig.t.prefs.setFloat("msl", 100.0f);
  rig.open("Survival");
  rig.frames(100);
  auto* ghost = rig.t->activeScene().findComponent<replay::ReplayGhost>();
  ASSERT_TRUE(ghost && ghost->following());
  EXPECT_NEAR(ghostDegrees(rig.t->activeScene()), recorded, 0.01f);
  EXPECT_NE(rig.heroDegrees(), recorded);
  rig.leave();

  rig.t.prefs.setInt("ghost", 0);
  rig.open("Survival");
  rig.frames(2);
  EXPECT_FALSE(rig.t->activeScene().findComponent<replay::ReplayGhost>()->following());
}

TEST(DailyChallenge, DrawsTheDatesRingsAndKeepsItsBestAndDaysInARow) {
  DeskRig rig;
  struct Day {
    int offset;  // days after the first
    int frames;
    std::int32_t streak;
  };
  const Day days[] = {{0, 200, 1}, {0, 100, 1}, {1, 200, 2}, {3, 200, 1}};
  const SysTime first = at(2027, 1, 2, 10);
  for (const Day& d : days) {
    rig.t.clock.set(first + std::chrono::days{d.offset});
    rig.pilot(true);
    rig.desk->playDaily();
    rig.frames(1);
    ASSERT_EQ(rig.t->activeScene().name(), "Survival");
    rig.frames(d.frames);
    const replay::Recording r = rig.leave();
    ASSERT_TRUE(r.daily);
    EXPECT_EQ(r.seed, replay::dailySeed(r.day));
    EXPECT_EQ(replay::verify(r, registerScenes).kind, replay::Verdict::Kind::Ok);
    const replay::DailyState s = rig.desk->daily();
    EXPECT_TRUE(s.playedToday);
    EXPECT_EQ(s.streak, d.streak) << "day +" << d.offset;
    EXPECT_GE(s.best, r.claimed.score);
    rig.pilot(false);
  }
  // Two copies of the game on the same day start from the same source.
  const auto mine = rig.kept[0].random;
  rig.t.clock.set(first);
  rig.desk->playDaily();
  rig.frames(5);
  const replay::Recording again = rig.leave();
  EXPECT_TRUE(again.daily);
  EXPECT_EQ(again.day, rig.kept[0].day);
  EXPECT_EQ(again.random, mine);
  // A day later, the challenge is new and unplayed, with the hours to midnight UTC.
  rig.t.clock.set(first + std::chrono::days{5});
  const replay::DailyState later = rig.desk->daily();
  EXPECT_FALSE(later.playedToday);
  EXPECT_EQ(later.streak, 0);
  EXPECT_EQ(later.secondsLeft, 14 * 3600);
  // A plain survival run after the day's is no daily run.
  rig.open("Survival");
  rig.frames(5);
  EXPECT_FALSE(rig.leave().daily);
}

TEST(ShareOffer, HandsOverTheEndedRunsCodeOnly) {
  DeskRig rig;
  rig.open("Survival");
  GameObject* share = nullptr;
  for (int i = 0; i < 600 && !(share && share->activeSelf()); ++i) {
    rig.frames(1);
    share = rig.t->activeScene().find("Share");
  }
  ASSERT_TRUE(share && share->activeSelf()) << "shown once the run is over";
  share->get<Button>()->click();
  const std::string& code = rig.t.device.shared;
  ASSERT_TRUE(code.starts_with("HXR-")) << code;
  auto decoded = replay::fromCode(code);
  ASSERT_TRUE(std::holds_alternative<replay::Recording>(decoded));
  const replay::Recording& r = std::get<replay::Recording>(decoded);
  EXPECT_TRUE(r.claimed.ended);
  EXPECT_EQ(replay::verify(r, registerScenes).kind, replay::Verdict::Kind::Ok);
  // Its press is no part of the run.
  EXPECT_EQ(rig.leave().buttons.size(), 0u);
}

}  // namespace
}  // namespace hx::test

namespace hx::test {
namespace {

TEST(ReplayViewerScreen, PlaysTheRunAtEachSpeedToItsEndAndTouchesNoKey) {
  DeskRig rig;
  rig.open("Survival");
  for (int i = 0; i < 600 && !rig.recorder->runOver(); ++i) rig.frames(1);
  ASSERT_TRUE(rig.recorder->runOver());
  const replay::Recording shown = *rig.recorder->snapshot();
  rig.desk->watchCurrent();
  rig.frames(1);
  ASSERT_EQ(rig.t->activeScene().name(), "Replay");
  const auto before = rig.t.prefs.snapshot();
  auto* viewer = rig.t->activeScene().findComponent<replay::ReplayViewer>();
  ASSERT_TRUE(viewer && viewer->playing());
  const std::uint32_t at = viewer->frame();
  viewer->Speed4();
  rig.frames(10);
  EXPECT_EQ(viewer->frame(), at + 40);
  viewer->PauseButton();
  rig.frames(10);
  EXPECT_EQ(viewer->frame(), at + 40) << "paused";
  viewer->SkipToEnd();
  rig.frames(2);
  EXPECT_EQ(viewer->frame(), shown.frames);
  const std::string status = rig.t->activeScene().find("ReplayStatus")->get<Label>()->text;
  EXPECT_TRUE(status.ends_with(std::to_string(shown.claimed.score))) << status;
  EXPECT_EQ(rig.t.prefs.snapshot(), before);
  EXPECT_FALSE(rig.recorder->recording()) << "a replay is not recorded";
}

}  // namespace
}  // namespace hx::test
