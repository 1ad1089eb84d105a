#include <gtest/gtest.h>

#include <vector>

#include "twoplayer/two_player_rig.hpp"

namespace hx {
namespace {

using test::TwoPlayerRig;

TEST(TwoPlayerScore, ARingScoresOnceWhetherOneOrBothHeroesCrossIt) {
  struct Case {
    std::vector<int> crossings;  // which hero crosses a score trigger, in order
    int score;
  } const cases[] = {
      {{1, 2}, 1},        // both through one ring
      {{2, 1}, 1},
      {{1, 1, 1}, 3},     // only hero 1 up, three rings
      {{1, 2, 1, 2}, 2},  // two rings, both through each
      {{1, 2, 2}, 2},     // hero 2's second crossing is a ring of its own
  };
  for (const Case& c : cases) {
    TwoPlayerRig r;
    r.open();
    for (int hero : c.crossings) r.cross(hero);
    EXPECT_EQ(r.score().record, c.score) << ::testing::PrintToString(c.crossings);
  }
}

TEST(TwoPlayerScore, TheMarkOfTheFirstCrossingIsClearedByTheSecond) {
  TwoPlayerRig r;
  r.open();
  r.cross(1);
  EXPECT_TRUE(r.hero(1).get<Record2Player>()->playerbool1);
  r.cross(2);
  EXPECT_FALSE(r.hero(1).get<Record2Player>()->playerbool1);
  EXPECT_FALSE(r.hero(2).get<Record22Player>()->playerbool1);
}

TEST(TwoPlayerScore, TheBestIsRewrittenWheneverTheScoreReachesIt) {
  struct Case {
    float best;  // < 0: no best stored yet
    int score;
    float record2P;
    float record22P;  // < 0 here: not written
    bool newBest;     // passed the best the run began with
  } const cases[] = {{-1.0f, 0, 0.0f, 0.0f, false}, {0.0f, 0, 0.0f, 0.0f, false}, {5.0f, 5, 5.0f, 5.0f, false},
                     {5.0f, 7, 7.0f, 7.0f, true},    {5.0f, 3, 5.0f, -1.0f, false}, {0.0f, 2, 2.0f, 2.0f, true}};
  for (const Case& c : cases) {
    TwoPlayerRig r;
    if (c.best >= 0.0f) r.t.prefs.setFloat(keys::Record2P, c.best);
    r.open();
    r.score().record = c.score;
    r.t.frames(1);
    EXPECT_EQ(r.t.prefs.getFloat(keys::Record2P), c.record2P) << c.best << " " << c.score;
    EXPECT_EQ(r.t.prefs.hasKey(keys::Record22P), c.record22P >= 0.0f) << c.best << " " << c.score;
    if (c.record22P >= 0.0f) {
      EXPECT_EQ(r.t.prefs.getFloat(keys::Record22P), c.record22P);
    }
    r.t.frames(1);
    EXPECT_EQ(r.score().beatBest(), c.newBest) << "the best rewritten meanwhile is not the one to beat";
    const std::string shown = r.object("ScoreLabel").get<Label>()->text;
    EXPECT_EQ(shown, std::to_string(static_cast<int>(c.record2P)) + " / " + std::to_string(c.score));
  }
}

TEST(TwoPlayerScore, ALevelStageLeftMidWayLeavesNoStarsForThisRun) {
  TwoPlayerRig r;
  r.t.prefs.setInt(keys::gs, 2);
  r.open();
  EXPECT_EQ(r.t.prefs.getInt(keys::gs), 0);
}

}  // namespace
}  // namespace hx
