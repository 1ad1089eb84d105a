/*
 * Checks what a stage does to the store and the active scene: rings and trophies counted, stars
 * lit, energy paid, scenes left and rings spawned. The component tests put one component into an
 * otherwise plain scene through LevelsRig, call its handlers directly, and then read preferences,
 * labels and active flags. A value that a component reads or resets at load has to be stored
 * before the scene opens. The bonus level and next-stage tests open the game's own scenes instead,
 * so they also cover how panels and components are wired together.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "levels/level_ring_spawner.hpp"
#include "levels/level_scores.hpp"
#include "levels/levels_fixture.hpp"
#include "levels/levels_pause_manager.hpp"
#include "scenes/scene_list.hpp"
#include "support/game_rig.hpp"

namespace hx {
namespace {

using test::LevelsRig;

// The one string serves as both name and tag; the score components tell a ring from a trophy by
// the tag.
GameObject& tagged(Scene& s, const char* tag) {
  GameObject& o = s.create(tag);
  o.setTag(tag);
  return o;
}

struct Stage {
  RecordLevel* score = nullptr;
  GameObject* ring = nullptr;
};

// The thresholds sit at 10, 20 and 30, and the stars start hidden, so an active star can only have
// been lit by the score. The returned pointers belong to the open scene and hold only while it
// stays open.
Stage stage(LevelsRig& r) {
  Stage st;
  r.open([&](Scene& s) {
    auto& score = s.create("Hero").add<RecordLevel>();
    score.st1 = 10;
    score.st2 = 20;
    score.st3 = 30;
    score.star1 = r.hidden(s, "Star1");
    score.star2 = r.hidden(s, "Star2");
    score.star3 = r.hidden(s, "Star3");
    score.textRecordNo = s.create("Count").add<Label>();
    st.score = &score;
  });
  // Created after open, in the scene that is now active, because the ring plays no part in the
  // setup of the score.
  st.ring = &tagged(r.scene(), "Record");
  return st;
}

TEST(StageScore, StarsLightAtTheThresholdsAndGsFollows) {
  LevelsRig r;
  r.prefs().setInt(keys::gs, 3);  // left over by an earlier stage
  Stage st = stage(r);
  EXPECT_EQ(r.prefs().getInt(keys::gs), 0) << "reset at load";
  struct Case {
    int rings, gs;
    bool s1, s2, s3;
  };
  // The cases share one scene and the count only climbs, so they have to stay in rising order.
  // Going from 10 to 19 takes nine more hits and lights nothing new; the hit that makes 20 lights
  // the second star and moves gs from 1 to 2.
  const Case cases[] = {{9, 0, false, false, false}, {10, 1, true, false, false}, {19, 1, true, false, false},
                        {20, 2, true, true, false},  {25, 2, true, true, false},   {30, 3, true, true, true}};
  for (const Case& c : cases) {
    // The same ring object is handed in again for each hit, and the frame after it lets the score
    // react before the next one.
    while (st.score->record < c.rings) {
      st.score->onTrigger(*st.ring);
      r.t.frames(1);
    }
    EXPECT_EQ(r.prefs().getInt(keys::gs), c.gs) << c.rings;
    EXPECT_EQ(r.scene().find("Star1")->activeSelf(), c.s1) << c.rings;
    EXPECT_EQ(r.scene().find("Star2")->activeSelf(), c.s2) << c.rings;
    EXPECT_EQ(r.scene().find("Star3")->activeSelf(), c.s3) << c.rings;
  }
  EXPECT_EQ(r.scene().find("Count")->get<Label>()->text, "30");
}

// The trophy adds one to both keys, 4 to 5 and an absent key to 1, and is destroyed. Neither it
// nor the Money object moves the ring count.
TEST(StageScore, ATrophyCountsInBothKeysAndOtherTagsDoNothing) {
  LevelsRig r;
  r.prefs().setInt(keys::kubok, 4);
  Stage st = stage(r);
  GameObject& trophy = tagged(r.scene(), "kubok");
  st.score->onTrigger(trophy);
  st.score->onTrigger(tagged(r.scene(), "Money"));
  EXPECT_EQ(r.prefs().getInt(keys::kubok), 5);
  EXPECT_EQ(r.prefs().getInt(keys::kubok1), 1);
  EXPECT_TRUE(trophy.destroyed());
  EXPECT_EQ(st.score->record, 0);
}

template <class Score>
Score& bonus(LevelsRig& r, float target) {
  // A target of 0 leaves norecord as the component has it, which the world five test needs because
  // that component draws its own.
  Score* out = nullptr;
  r.open([&](Scene& s) {
    out = &s.create("Hero").add<Score>();
    if (target > 0.0f) out->norecord = target;
    out->textRecordNo = s.create("Progress").add<Label>();
  });
  return *out;
}

TEST(BonusScore, AtTheTargetTheWorldIsWonAndTheGameGoesToSceneZero) {
  LevelsRig r;
  auto& score = bonus<RecordLevel2>(r, 50.0f);
  GameObject& ring = tagged(r.scene(), "Record");
  // No frame runs between these 49 hits, so the label is read after the one frame that follows
  // them.
  for (int i = 0; i < 49; ++i) score.onTrigger(ring);
  r.t.frames(1);
  EXPECT_EQ(r.scene().find("Progress")->get<Label>()->text, "49 / 50") << "the count first";
  EXPECT_FALSE(r.prefs().hasKey(keys::NumberLevel(2)));
  // The fiftieth hit reaches the target. The scene changes on the frame that landed() runs, not
  // inside onTrigger.
  score.onTrigger(ring);
  EXPECT_EQ(r.landed(), "Scene0");
  EXPECT_EQ(r.prefs().getInt(keys::NumberLevel(2)), 1);
}

TEST(BonusScore, WithAWonPanelTheTargetShowsItOnceAndStaysOnTheLevel) {
  LevelsRig r;
  auto& score = bonus<RecordLevel3>(r, 2.0f);
  int shown = 0;
  // Setting onWon is what keeps the level open: without it, the same win leaves for Scene0, as the
  // test above shows.
  score.onWon = [&shown] { ++shown; };
  GameObject& ring = tagged(r.scene(), "Record");
  // Three hits against a target of 2, so the last one lands past the target and must not show the
  // panel a second time.
  for (int i = 0; i < 3; ++i) score.onTrigger(ring);
  EXPECT_EQ(r.landed(), "Under test");
  r.t.frames(3);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(r.prefs().getInt(keys::NumberLevel(3)), 1);
}

TEST(BonusScore, WorldFiveDrawsASecretTargetAndWorldOneWritesItsOwnKey) {
  // Twenty seeds give twenty draws, each of which has to fall within 100 to 149 while the label
  // keeps the target hidden.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    LevelsRig r(seed);
    auto& score = bonus<RecordLevel5>(r, 0.0f);
    r.t.frames(1);
    EXPECT_EQ(r.scene().find("Progress")->get<Label>()->text, "0 / ???");
    EXPECT_GE(score.norecord, 100.0f);
    EXPECT_LE(score.norecord, 149.0f);
  }
  LevelsRig one;
  auto& score = bonus<RecordLevel1>(one, 1.0f);
  score.onTrigger(tagged(one.scene(), "Record"));
  EXPECT_EQ(one.landed(), "Scene0");
  EXPECT_EQ(one.prefs().getInt(keys::NumberLevel(1)), 1);
}

// The real bonus level of world 2: its target reached, the won panel says what was won and
// the run stays on screen until the player takes the way to the map.
TEST(BonusLevel, AWinShowsItsPanelWithTheRewardAndTheWayToTheMap) {
  test::TestEngine t;
  registerScenes(*t);
  t->openScene(t->sceneIndex("Bonus2"));
  t.frames(1);
  auto* score = t->activeScene().findComponent<BonusRecord>();
  ASSERT_NE(score, nullptr);
  // The count is set straight to the target instead of hitting rings; the component has to notice
  // this by itself in the frames that follow.
  score->record = score->norecord;
  t.frames(2);
  EXPECT_EQ(t->activeScene().name(), "Bonus2");
  EXPECT_EQ(t.prefs.getInt(keys::NumberLevel(2)), 1);
  GameObject* panel = t->activeScene().find("WinPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  EXPECT_EQ(t->activeScene().find("WinCoinsText")->get<Label>()->text, "+200");
  EXPECT_EQ(t->activeScene().find("WinTokensText")->get<Label>()->text, "+1");
  EXPECT_EQ(t->activeScene().findComponent<BonusRecord>(), nullptr) << "the hero has left the rings";
  t->activeScene().find("WinMapButton")->get<Button>()->click();
  t.frames(1);
  EXPECT_EQ(t->activeScene().name(), "Levels");
}

// One pause manager with a given amount of energy. The names in curent and nextlvl must be among
// the scenes LevelsRig adds, or there would be nothing to land on.
struct PauseRig {
  LevelsRig r;
  LevelsPauseManager* pause = nullptr;
  explicit PauseRig(int energy) {
    // Written before the scene opens, so the manager finds this balance from the start.
    r.prefs().setInt(keys::energy, energy);
    r.open([&](Scene& s) {
      pause = &s.create("Pause").add<LevelsPauseManager>();
      pause->curent = "Level 3";
      pause->nextlvl = "Level 4";
      pause->nonenergy = r.hidden(s, "NoEnergy");
      pause->panelPause = r.hidden(s, "Panel");
      pause->buttonPause = s.create("PauseButton");
    });
  }
  bool shortShown() { return r.scene().find("NoEnergy")->activeSelf(); }
};

TEST(LevelPause, RetryAndNextStageCostFiveEnergyOrSaySoAndChangeNothing) {
  PauseRig seven(7);
  seven.r.prefs().setInt(keys::gs, 2);
  // 7 - 5 leaves 2, and the stars of the abandoned try are cleared from gs before the stage opens
  // again.
  seven.pause->ResButton();
  EXPECT_EQ(seven.r.prefs().getInt(keys::energy), 2);
  EXPECT_EQ(seven.r.prefs().getInt(keys::gs), 0);
  EXPECT_EQ(seven.r.landed(), "Level 3");
  // The stage again, with 2 energy left.
  PauseRig two(2);
  two.pause->ResButton();
  EXPECT_TRUE(two.shortShown());
  EXPECT_EQ(two.r.prefs().getInt(keys::energy), 2);
  EXPECT_EQ(two.r.landed(), "Under test");

  PauseRig four(4);
  four.pause->nextlv();
  EXPECT_TRUE(four.shortShown());
  EXPECT_EQ(four.r.prefs().getInt(keys::energy), 4);
  EXPECT_EQ(four.r.landed(), "Under test");

  // Exactly 5 is enough and leaves 0, so together with the 4 above this pins the limit from both
  // sides.
  PauseRig five(5);
  five.pause->nextlv();
  EXPECT_EQ(five.r.landed(), "Level 4");
  EXPECT_EQ(five.r.prefs().getInt(keys::energy), 0);

  PauseRig unknown(9);
  // 9 energy would cover the price, so only the missing scene can be the reason that nothing is
  // taken.
  unknown.pause->nextlvl = "Level 99";
  unknown.pause->nextlv();
  EXPECT_EQ(unknown.r.prefs().getInt(keys::energy), 9) << "a stage the game lacks costs nothing";
}

TEST(LevelPause, PauseStopsTimeAndMenuLeavesWithGsReset) {
  PauseRig p(10);
  p.pause->PauseButton();
  // The scale is global to the engine, so resuming has to bring it back to 1 or the next scene
  // would stand still too.
  EXPECT_EQ(p.r.t->time().timeScale(), 0.0f);
  EXPECT_TRUE(p.r.scene().find("Panel")->activeSelf());
  EXPECT_FALSE(p.r.scene().find("PauseButton")->activeSelf());
  p.pause->ResumeButton();
  EXPECT_EQ(p.r.t->time().timeScale(), 1.0f);
  p.r.prefs().setInt(keys::gs, 2);
  p.pause->MenuButton();
  EXPECT_EQ(p.r.prefs().getInt(keys::gs), 0);
  EXPECT_EQ(p.r.landed(), "Menu");
}

TEST(LevelSpawner, APauseLetsAtMostOneDueRingThroughAndFreezesTheRest) {
  LevelsRig r;
  int created = 0;
  r.open([&](Scene& s) {
    auto& sp = s.create("Spawner").add<SpawnerLevels>();
    for (auto& prefab : sp.hexagonPrefab) prefab = Prefab{"Ring", [&created](GameObject&) { ++created; }};
  });
  r.t.seconds(0.5);
  const int before = created;
  r.t->time().setTimeScale(0.0f);
  r.t.frames(600);
  // A ring that was already due when time stopped may still appear. The second stretch of 600
  // frames starts from the new count and allows none.
  EXPECT_LE(created - before, 1);
  const int paused = created;
  r.t.frames(600);
  EXPECT_EQ(created, paused);
  r.t->time().setTimeScale(1.0f);
  r.t.seconds(3.0);
  EXPECT_GT(created, paused);
}

TEST(LevelSpawner, OnlyTheOpenGroupsAreCreatedAndNoneWithoutAFlag) {
  // The second pass opens no group at all and expects an empty list, not a fallback to some
  // default group.
  for (bool any : {true, false}) {
    LevelsRig r;
    std::vector<int> made;
    r.open([&](Scene& s) {
      auto& sp = s.create("Spawner").add<SpawnerLevels>();
      sp.spawnRate = 20.0f;
      sp.stage1 = false;
      sp.stage3 = any;
      // Slot i holds ring i + 1, so the list stores ring numbers. Group 3 is rings 9 to 12, which
      // are slots 8 to 11.
      for (int i = 0; i < 20; ++i) sp.hexagonPrefab[std::size_t(i)] = Prefab{"Ring", [&made, i](GameObject&) { made.push_back(i + 1); }};
    });
    r.t.seconds(5.0);
    if (!any) {
      EXPECT_TRUE(made.empty());
      continue;
    }
    // Enough rings must have come for a stray group to show up; a handful could miss it by luck.
    EXPECT_GT(made.size(), 20u);
    for (int m : made) EXPECT_TRUE(m >= 9 && m <= 12) << m;
  }
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// Next stage, from the pause panel and the won panel, opens only what the map would open.
TEST(LevelPause, NextStageFollowsTheMapsLock) {
  struct Case {
    const char* stage;
    std::vector<std::pair<std::string, int>> store;
    const char* lands;  // nullptr: stays, pays nothing
  };
  // The main track needs the stage won, shown by lvlnext 1. The dungeon also wants three stars on
  // the stage before, so 2 stays shut and 3 opens Dungeon 2.
  const Case cases[] = {
      {"Level 1", {}, nullptr},
      {"Level 1", {{"lvlnext", 1}}, "Level 2"},
      {"Dungeon 1", {{"lvlnext1", 1}, {"1curentLVL1", 2}}, nullptr},
      {"Dungeon 1", {{"lvlnext1", 1}, {"1curentLVL1", 3}}, "Dungeon 2"},
  };
  for (const Case& c : cases) {
    for (const char* panel : {"PauseNextButton", "WinNextButton"}) {
      SCOPED_TRACE(std::string(c.stage) + " " + panel + " " + std::to_string(c.store.size()));
      test::GameRig r;
      r.prefs.setInt(keys::energy, 10);
      r.prefs.setInt(keys::maxenergy, 100);
      for (const auto& [key, value] : c.store) r.prefs.setInt(key, value);
      r.open(c.stage);
      r.frame(1.0f / 60.0f);
      Button* next = r.button(panel);
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->interactable, c.lands != nullptr);
      // The handler is called directly, even when the button is not interactable, so a locked
      // stage must be refused by the handler itself as well as by the button's look.
      next->onClick();
      r.frame();
      EXPECT_EQ(r.scene().name(), c.lands ? c.lands : c.stage);
      // A move costs 5 of the 10 energy; a refusal leaves all 10.
      EXPECT_EQ(r.prefs.getInt(keys::energy), c.lands ? 5 : 10);
    }
  }
}

}  // namespace
}  // namespace hx
