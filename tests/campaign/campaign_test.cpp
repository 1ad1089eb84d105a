#include <gtest/gtest.h>

#include "campaign/campaign_drive.hpp"
#include "scenes/levels/stage_table.hpp"

namespace hx {
namespace {

using levels::Track;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kShort = true;
#else
constexpr bool kShort = false;
#endif

// The table is the campaign's difficulty: a stage the pilot cannot win is a fault of the table.
// The sanitizer build drives world 1 and the first dungeon stages only.
TEST(Campaign, EveryStageCanBeWonAndWorldOneWithThreeStars) {
  for (const Track track : {Track::Main, Track::Dungeon}) {
    for (const levels::StageRow& row : track == Track::Main ? levels::mainTrack() : levels::dungeonTrack()) {
      if (kShort && row.number > (track == Track::Main ? 5 : 2)) continue;
      const std::string name = levels::sceneName(track, row.number);
      const test::StageOutcome o = test::autoplayStage(name, 1);
      EXPECT_TRUE(o.won) << name << " after " << o.seconds << " s";
      EXPECT_GE(o.stars, 1) << name;
      if (track == Track::Main && row.world() == 1) {
        EXPECT_EQ(o.stars, 3) << name;
      }
    }
  }
}

// The bonus levels end with their won panel at their target.
TEST(Campaign, EveryBonusLevelCanBeWon) {
  if (kShort) GTEST_SKIP() << "long drives run in the release build";
  for (int world = 1; world <= levels::kWorlds; ++world) {
    const test::StageOutcome o = test::autoplayStage("Bonus" + std::to_string(world), 1, 400.0);
    EXPECT_TRUE(o.won) << "world " << world << " after " << o.seconds << " s";
  }
}

}  // namespace
}  // namespace hx
