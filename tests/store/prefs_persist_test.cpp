// Write-behind: what reaches the file, when, and in how many transactions.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "store/store_test_support.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

using namespace std::chrono_literals;

// Checks what Prefs puts in its file by reading it back through a second Prefs or through a raw
// SQLite connection, and counts commits with the setAfterFlush hook. A setter changes memory and
// leaves the key pending; pump hands pending keys over once the interval has passed, flushNow has
// them written before it returns, and the destructor writes what is left. Tests that reopen the
// store therefore close the first Prefs in an inner block.
class StorePersist : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir_ / "prefs.db"; }
  test::TempDir dir_;
};

TEST_F(StorePersist, ValuesOfEveryKindSurviveReopen) {
  // Larger than the biggest page SQLite allows (65536 bytes), so the value has to spread over
  // several pages.
  const std::string bulky(100'000, 'x');
  // The length is given because the constructor would otherwise stop at the NUL and keep just "a".
  const std::string withNul("a\0b", 3);
  {
    Prefs p(file());
    p.setInt("coin", 500);
    p.setInt("min", std::numeric_limits<std::int32_t>::min());
    p.setFloat("msl", 170.0f);
    p.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    p.setFloat("big", -std::numeric_limits<float>::max());
    p.setString("lang", "ru");
    p.setString("greeting", "Привет, мир");
    p.setString("empty", "");
    p.setString("bulky", bulky);
    p.setString("nul", withNul);
    p.setInt("lastClaimedTime", 1);
    p.deleteKey("lastClaimedTime");  // deleted before it ever reached the file
    // No flush: the destructor writes everything.
  }
  Prefs p(file());
  EXPECT_EQ(p.getInt("coin"), 500);
  EXPECT_EQ(p.getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(p.getFloat("msl"), 170.0f);
  EXPECT_EQ(p.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(p.getFloat("big"), -std::numeric_limits<float>::max());
  EXPECT_EQ(p.getString("lang"), "ru");
  EXPECT_EQ(p.getString("greeting"), "Привет, мир");
  // Asked with hasKey, since getString gives "" for an absent key as well.
  EXPECT_TRUE(p.hasKey("empty"));
  EXPECT_EQ(p.getString("bulky"), bulky);
  EXPECT_EQ(p.getString("nul"), withNul);
  EXPECT_FALSE(p.hasKey("lastClaimedTime"));
  // Eleven keys were set and one deleted, which leaves ten.
  EXPECT_EQ(p.snapshot().size(), 10u);
  EXPECT_FALSE(p.degraded());
}

TEST_F(StorePersist, DeletionsAndKindChangesSurviveReopen) {
  {
    Prefs p(file());
    p.setFloat("Record2P", 12.0f);
    p.setString("lastClaimedTime", "03/05/2024 07:08:09");
    p.setInt("tut", 1);
    // Puts all three keys in the file first, so the delete and the change of kind below act on
    // stored rows and not just on pending changes.
    p.flushNow();
    p.deleteKey("Record2P");
    p.setString("tut", "two");
    p.flushNow();
    p.deleteKey("lastClaimedTime");
    p.setString("lastClaimedTime", "back");  // delete then write in one interval
  }
  Prefs p(file());
  EXPECT_FALSE(p.hasKey("Record2P"));
  EXPECT_EQ(p.getString("tut"), "two");
  // Read as an int, a text gives 0; the earlier 1 must not show through.
  EXPECT_EQ(p.getInt("tut"), 0);
  EXPECT_EQ(p.getString("lastClaimedTime"), "back");
}

TEST_F(StorePersist, ChangedKeysGoInOneTransactionPerFlush) {
  std::atomic<int> commits{0};
  Prefs p(file());
  p.setAfterFlush([&] { ++commits; });
  // With the second write to k0 below, 21 calls give 20 rows.
  for (int i = 0; i < 20; ++i) p.setInt(fmt::format("k{}", i), i);
  p.setInt("k0", 100);  // the same key twice in an interval is written once
  p.flushNow();
  EXPECT_EQ(commits.load(), 1);
  test::RawDb raw(file());
  EXPECT_EQ(raw.one("SELECT count(*) FROM prefs"), "20");
  EXPECT_EQ(raw.one("SELECT value FROM prefs WHERE key = 'k0'"), "100");

  p.flushNow();  // nothing changed: nothing written
  EXPECT_EQ(commits.load(), 1);
  p.setInt("k1", -1);
  // flushSoon followed by flushNow must still make one commit for the one change: the total goes
  // to 2, not 3.
  p.flushSoon();
  p.flushNow();
  EXPECT_EQ(commits.load(), 2);
}

// Pays on a frame tick and asks for the next scene in the same frame.
class PayAndLeave : public Component {
 public:
  void tick() override {
    engine().prefs().setInt("energy", 95);
    (void)engine().loadScene("Stage");
  }
};

// A scene load ends its frame: what the frame wrote before it and what the new scene writes as it
// is built go to the file together.
TEST_F(StorePersist, AFrameThatLoadsASceneWritesInOneCommit) {
  Prefs p(file());
  ManualClock clock{test::at(2026, 12, 23, 10)};
  test::ScriptedAds ads;
  NullDevice device;
  const auto engine = test::engineOver(p, clock, ads, device);
  engine->addScene("Map", [](Scene& s) { s.create("Pay").add<PayAndLeave>(); });
  engine->addScene("Stage", [](Scene& s) { s.engine().prefs().setInt("gs", 0); });
  engine->openScene(0);
  p.flushNow();
  std::vector<std::string> committed;
  p.setAfterFlush([&] {
    test::RawDb raw(file());
    committed.push_back(raw.one("SELECT group_concat(key) FROM (SELECT key FROM prefs ORDER BY key)"));
  });
  engine->frame(1.0f / 60.0f);
  ASSERT_EQ(engine->activeScene().name(), "Stage");
  EXPECT_EQ(p.pendingChanges(), 0u);  // all handed over at once, none left for a later commit
  p.flushNow();
  EXPECT_EQ(committed, std::vector<std::string>{"energy,gs"});
}

TEST_F(StorePersist, PumpHandsChangesOverOnceTheIntervalHasPassed) {
  // Time moves only when the test moves it. The hooks hold now and commits by reference, so both
  // are declared before p and outlive its destructor.
  auto now = std::chrono::steady_clock::time_point{} + 1h;
  PrefsOptions options;
  options.clock = [&] { return now; };
  std::atomic<int> commits{0};
  Prefs p(file(), options);
  p.setAfterFlush([&] { ++commits; });

  p.pump();  // nothing changed
  p.setInt("coin", 1);
  now += 249ms;
  p.pump();
  EXPECT_EQ(p.pendingChanges(), 1u);  // not yet
  p.setInt("almaz", 2);
  // 249 + 1 = 250 ms since "coin" changed, though just 1 ms since "almaz" did.
  now += 1ms;
  p.pump();  // 250 ms after the first change: both go, together
  EXPECT_EQ(p.pendingChanges(), 0u);
  // Waits for the batch pump handed over, so the count and the file can be read right after; with
  // nothing new pending it adds no commit.
  p.flushNow();
  EXPECT_EQ(commits.load(), 1);
  test::RawDb raw(file());
  EXPECT_EQ(raw.one("SELECT group_concat(key) FROM (SELECT key FROM prefs ORDER BY key)"), "almaz,coin");

  // The interval counts from the first change after a hand-over, not from the last one.
  p.setInt("coin", 3);
  now += 200ms;
  p.pump();
  p.setInt("coin", 4);
  // 200 + 50 = 250 ms since the 3 was set, but 50 ms since the 4; an interval restarted by each
  // change would leave the key pending here.
  now += 50ms;
  p.pump();
  EXPECT_EQ(p.pendingChanges(), 0u);
  p.flushNow();
  EXPECT_EQ(commits.load(), 2);
  // The batch carries the latest value, not the one that started the interval.
  EXPECT_EQ(raw.one("SELECT value FROM prefs WHERE key = 'coin'"), "4");
}

TEST_F(StorePersist, OnlyChangedKeysAreWrittenSoOtherEditsSurvive) {
  Prefs game(file());
  game.setInt("coin", 500);
  game.setInt("almaz", 1);
  game.flushNow();
  {
    test::RawDb other(file());  // another process editing the file meanwhile
    other.exec("UPDATE prefs SET value = 77 WHERE key = 'almaz'");
    other.exec("UPDATE prefs SET value = 9 WHERE key = 'coin'");
  }
  game.setInt("coin", 600);
  game.flushNow();
  test::RawDb raw(file());
  // The game still has 1 in memory, but the key has not changed since its last flush, so it is not
  // written again.
  EXPECT_EQ(raw.one("SELECT value FROM prefs WHERE key = 'almaz'"), "77");  // untouched by the game
  EXPECT_EQ(raw.one("SELECT value FROM prefs WHERE key = 'coin'"), "600");  // the game's flush wins
}

TEST_F(StorePersist, FileIsWalWithSchemaVersionAndBackup) {
  {
    Prefs p(file());
    p.setInt("coin", 500);
    p.flushNow();
    test::RawDb raw(file());
    // WAL mode is recorded in the file itself, so a separate connection sees it too.
    EXPECT_EQ(raw.one("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.one("PRAGMA user_version"), "1");
  }
  { Prefs reopened(file()); }  // refreshes the backup from the checked file
  test::RawDb bak(dir_ / "prefs.db.bak");
  EXPECT_EQ(bak.one("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(bak.one("SELECT value FROM prefs WHERE key = 'coin'"), "500");
  EXPECT_TRUE(dir_.matching("prefs.db.bak.tmp").empty());
}

}  // namespace
}  // namespace hx
