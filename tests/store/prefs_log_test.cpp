// What a killed session leaves in its write-ahead log: a damaged or missing log is said on
// stderr (by the game and by the prefs command alike) and a damaged one kept aside, an intact
// one (even with a torn tail) replays in silence; and the backup follows play closely enough that a restore costs minutes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "app/prefs_cli.hpp"
#include "engine/store/prefs.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

namespace fs = std::filesystem;

class StoreLog : public ::testing::Test {
 public:
  fs::path file() const { return dir_ / "prefs.db"; }
  fs::path wal() const { return dir_ / "prefs.db-wal"; }

  // A store whose last session was killed after three commits of "coin" (601, 602, 603)
  // that still sit in the log: the three files are copied while the writer holds them open.
  void killedSession() {
    const fs::path live = dir_ / "live";
    fs::create_directory(live);
    {
      Prefs p(live / "prefs.db");
      p.setInt("coin", 500);
    }
    test::RawDb raw(live / "prefs.db");
    raw.exec("PRAGMA wal_autocheckpoint=0");
    for (int v = 601; v <= 603; ++v) raw.exec("UPDATE prefs SET value = " + std::to_string(v) + " WHERE key = 'coin'");
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) fs::copy_file(live / name, dir_ / name);
    const std::string log = test::readBytes(wal());
    pageSize_ = (static_cast<unsigned char>(log[8]) << 24) | (static_cast<unsigned char>(log[9]) << 16) |
                (static_cast<unsigned char>(log[10]) << 8) | static_cast<unsigned char>(log[11]);
    ASSERT_EQ(log.size(), 32 + 3 * frame()) << "one frame per commit";
  }
  std::size_t frame() const { return 24 + pageSize_; }

  // Opens the store as the next game would; returns "coin" and what was said.
  int reopen(std::string& said) {
    ::testing::internal::CaptureStderr();
    int coin = 0;
    {
      Prefs p(file());
      coin = p.getInt("coin");
    }
    said = ::testing::internal::GetCapturedStderr();
    return coin;
  }

  // `prefs get coin`; returns what it printed, and what it said in `said`.
  std::string lookWithCommand(std::string& said) {
    std::vector<std::string> args{"prefs", "get", "coin", "--store", file().string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = runPrefsCommand(static_cast<int>(argv.size()), argv.data());
    std::string out = ::testing::internal::GetCapturedStdout();
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << said;
    return out;
  }

  test::TempDir dir_;
  std::size_t pageSize_ = 0;
};

TEST_F(StoreLog, DamagedOrMissingLogIsSaidAndKeptAside) {
  struct Case {
    const char* name;
    void (*harm)(StoreLog&);
    int coin;            // what survives
    const char* says;    // empty: nothing to say
    bool keptAside;
  } const cases[] = {
      {"intact", [](StoreLog&) {}, 603, "", false},
      {"torn tail", [](StoreLog& t) { test::writeBytes(t.wal(), test::readBytes(t.wal()) + std::string(100, 'x')); },
       603, "", false},
      {"broken first frame",
       [](StoreLog& t) {
         std::string log = test::readBytes(t.wal());
         log[32 + 24 + 200] = static_cast<char>(log[32 + 24 + 200] ^ 0x5A);
         test::writeBytes(t.wal(), log);
       },
       500, "damaged", true},
      {"last commit cut off",
       [](StoreLog& t) { fs::resize_file(t.wal(), 32 + 2 * t.frame()); }, 602, "damaged", true},
      {"broken header",
       [](StoreLog& t) {
         std::string log = test::readBytes(t.wal());
         log[17] = static_cast<char>(log[17] ^ 1);
         test::writeBytes(t.wal(), log);
       },
       500, "damaged", true},
      {"log lost", [](StoreLog& t) { fs::remove(t.wal()); }, 500, "missing", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The next game to start, or a look from the command line before it: both say the same,
    // keep the same copy and read the same.
    for (const bool command : {false, true}) {
      SCOPED_TRACE(command ? "prefs get" : "game");
      for (const auto& e : fs::directory_iterator(dir_.path())) fs::remove_all(e.path());
      killedSession();
      c.harm(*this);
      const std::string harmed = fs::exists(wal()) ? test::readBytes(wal()) : std::string();
      std::string said;
      if (command) {
        EXPECT_EQ(lookWithCommand(said), std::to_string(c.coin) + "\n");
      } else {
        EXPECT_EQ(reopen(said), c.coin);
      }
      if (*c.says == '\0') {
        EXPECT_EQ(said.find("log"), std::string::npos) << said;
      } else {
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
      }
      const auto aside = dir_.matching("prefs.db.damaged-");
      if (c.keptAside) {
        ASSERT_EQ(aside.size(), 2u) << "the store and its log";
        for (const auto& p : aside) {
          if (p.string().ends_with("-wal")) {
            EXPECT_TRUE(test::readBytes(p) == harmed) << "the log as it was found";
          }
        }
      } else {
        EXPECT_TRUE(aside.empty());
      }
      if (!command) {
        test::RawDb raw(file());
        EXPECT_EQ(raw.one("PRAGMA integrity_check"), "ok");
      }
    }
  }
}

// A store opened while another game has it open leaves the log to that game, which may be writing
// it: only the first opener says what the killed session left and keeps a copy.
TEST_F(StoreLog, OnlyAnOpenerAloneOnTheStoreTakesTheLogForALeftover) {
  killedSession();
  std::string log = test::readBytes(wal());
  log[32 + 24 + 200] = static_cast<char>(log[32 + 24 + 200] ^ 0x5A);  // frames after the first are dropped
  test::writeBytes(wal(), log);
  ::testing::internal::CaptureStderr();
  const Prefs first(file());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
  std::string said;
  EXPECT_EQ(reopen(said), 500);
  EXPECT_EQ(said.find("log"), std::string::npos) << said;
  EXPECT_EQ(dir_.matching("prefs.db.damaged-").size(), 2u) << "one copy: the store and its log";
}

TEST_F(StoreLog, BackupIsRefreshedAtExitAndEveryFewMinutesOfPlay) {
  const fs::path bak = dir_ / "prefs.db.bak";
  const auto backedUp = [&] {
    test::RawDb raw(bak);
    return raw.one("SELECT value FROM prefs WHERE key = 'coin'");
  };
  {
    Prefs p(file());
    p.setInt("coin", 700);
  }
  EXPECT_EQ(backedUp(), "700") << "a clean exit keeps the session";

  std::atomic<long long> offsetMs{0};
  PrefsOptions options;
  options.clock = [&] { return std::chrono::steady_clock::time_point{} + std::chrono::milliseconds{offsetMs.load()}; };
  Prefs p(file(), options);
  p.setInt("coin", 800);
  p.flushNow();
  EXPECT_EQ(backedUp(), "700") << "not after every save";
  offsetMs += std::chrono::milliseconds{std::chrono::minutes{3}}.count();
  p.setInt("coin", 801);
  p.flushNow();
  EXPECT_EQ(backedUp(), "801") << "three minutes of play later";
}

}  // namespace
}  // namespace hx
