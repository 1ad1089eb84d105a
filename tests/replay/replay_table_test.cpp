// The kept recordings: each mode's best and the last ten stay, the rest go; only the latest
// days' challenges keep their best.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "replay/replay_table.hpp"
#include "store/store_test_support.hpp"
#include "support/test_engine.hpp"

namespace hx::replay {
namespace {

Recording run(std::string scene, int score) {
  Recording r;
  r.scene = std::move(scene);
  r.frames = 100 + static_cast<std::uint32_t>(score);
  r.claimed = {score, true, 1};
  return r;
}

std::set<std::string> kept(const ReplayTable& t) {
  std::set<std::string> out;
  for (const StoredRun& s : t.all()) out.insert(s.mode + "=" + std::to_string(s.score));
  return out;
}

TEST(ReplayTable, KeepsEachModesBestAndTheLastTen) {
  ReplayTable t;
  const SysTime when = test::at(2027, 1, 2);
  // The first best of survival (40) is met again later: the earlier one is the best.
  t.add(run("Survival", 40), when);
  t.add(run("Level 3", 7), when);
  t.add(run("Survival", 40), when);
  for (int i = 0; i < 12; ++i) t.add(run("Survival", i), when);
  const auto all = t.all();
  ASSERT_EQ(all.size(), 12u);  // the last ten, and the two bests from before them
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto& a, auto& b) { return a.id > b.id; }));
  EXPECT_EQ(kept(t).count("level:3=7"), 1u);
  const auto best = t.best("survival");
  ASSERT_TRUE(best);
  EXPECT_EQ(best->score, 40);
  EXPECT_EQ(best->id, 1) << "the first to reach a best keeps it";
  const auto again = t.get(best->id);
  ASSERT_TRUE(again);
  auto decoded = decode(again->bytes);
  ASSERT_TRUE(std::holds_alternative<Recording>(decoded));
  EXPECT_EQ(std::get<Recording>(decoded).frames, 140u);
}

TEST(ReplayTable, KeepsTheDailyBestOfTheLatestDaysOnly) {
  ReplayTable t;
  for (int day = 0; day < 9; ++day) {
    Recording r = run("Survival", 50 + day);
    r.daily = true;
    r.day = 20800 + day;
    t.add(r, test::at(2027, 1, 2));
    // Ten plain runs after each, so only a best can keep a daily run.
    for (int i = 0; i < 10; ++i) t.add(run("TwoPlayers", 1), test::at(2027, 1, 2));
  }
  int dailies = 0;
  for (const StoredRun& s : t.all()) dailies += s.mode.starts_with("daily:") ? 1 : 0;
  EXPECT_EQ(dailies, ReplayTable::kDailyDays);
  EXPECT_FALSE(t.best("daily:" + dayText(20800)));
  EXPECT_TRUE(t.best("daily:" + dayText(20808)));
}

TEST(ReplayTable, LivesInThePreferencesFileBesideTheValues) {
  test::TempDir dir;
  const auto file = dir / "prefs.db";
  { Prefs p(file); p.setInt("coin", 5); p.flushNow(); }
  {
    ReplayTable t(file);
    EXPECT_TRUE(t.persistent()) << t.warning();
    EXPECT_GT(t.add(run("Survival", 3), test::at(2027, 1, 2)), 0);
  }
  const ReplayTable reader(file, /*readOnly=*/true);
  ASSERT_EQ(reader.all().size(), 1u);
  EXPECT_EQ(Prefs(file).getInt("coin"), 5);
  ReplayTable nowhere(dir / "missing.db");
  EXPECT_FALSE(nowhere.persistent());
  EXPECT_FALSE(nowhere.warning().empty());
}

}  // namespace
}  // namespace hx::replay
