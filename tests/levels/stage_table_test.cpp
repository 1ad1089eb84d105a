#include <gtest/gtest.h>

#include "scenes/levels/stage_table.hpp"

namespace hx::levels {
namespace {

int openGroups(const StageRow& r) {
  int n = 0;
  for (bool g : r.groups) n += g ? 1 : 0;
  return n;
}

// The curve the campaign promises: a gentle first world, every later world harder than the
// one before, the dungeon harder than the main track at the same number.
TEST(StageTable, IsADifficultyCurve) {
  ASSERT_EQ(mainTrack().size(), std::size_t(kMainStages));
  ASSERT_EQ(dungeonTrack().size(), std::size_t(kDungeonStages));
  for (const StageRow& r : mainTrack()) {
    EXPECT_TRUE(0 < r.st1 && r.st1 < r.st2 && r.st2 < r.st3) << r.number;
    EXPECT_TRUE(r.groups[0] || openGroups(r) > 0) << r.number;
    EXPECT_EQ(r.boss, r.number % 5 == 0) << r.number;
    if (r.world() == 1) {
      EXPECT_EQ(openGroups(r), 1) << r.number;
    }
    if (r.number > 5) {
      const StageRow& before = mainTrack()[std::size_t(r.number - 6)];  // same place, world before
      EXPECT_TRUE(openGroups(r) > openGroups(before) || r.spawnRate > before.spawnRate)
          << r.number << " rate " << r.spawnRate << " before " << before.spawnRate;
      EXPECT_GE(r.st1, before.st1) << r.number;
    }
  }
  for (const StageRow& d : dungeonTrack()) {
    const StageRow& m = *stageRow(Track::Main, d.number);
    EXPECT_GE(openGroups(d), openGroups(m)) << d.number;
    EXPECT_GT(d.spawnRate, m.spawnRate) << d.number;
    EXPECT_GT(d.st1, m.st1) << d.number;
  }
}

TEST(StageTable, NamesTheNextStageAndEndsEachTrack) {
  EXPECT_EQ(nextSceneName(*stageRow(Track::Main, 1)), "Level 2");
  EXPECT_EQ(nextSceneName(*stageRow(Track::Main, 40)), "");
  EXPECT_EQ(nextSceneName(*stageRow(Track::Dungeon, 11)), "Dungeon 12");
  EXPECT_EQ(nextSceneName(*stageRow(Track::Dungeon, 12)), "");
  EXPECT_EQ(stageRow(Track::Main, 0), nullptr);
  EXPECT_EQ(stageRow(Track::Dungeon, 13), nullptr);
  // Gates of worlds 3-4, 5-6 and 7-8 in stages 11-20, 21-30 and 31-40.
  for (const auto& [stage, roller] : {std::pair{10, 0}, {11, 2}, {20, 2}, {21, 3}, {31, 4}, {40, 4}})
    EXPECT_EQ(stageRow(Track::Main, stage)->gateRoller, roller) << stage;
}

}  // namespace
}  // namespace hx::levels
