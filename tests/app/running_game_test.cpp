// A game that runs on a store: it keeps the store for itself, the prefs command works beside it,
// and stopped from outside it leaves as a closed window does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/binary_test.hpp"

namespace hx {
namespace {

using test::shell;

class RunningGame : public test::BinaryTest {
 protected:
  // Starts a long headless run in the background and waits until its frames are going (its
  // screenshot of frame 2 is there) and its menu's first values are in the file; the shell
  // command's words then follow, with the game as $game.
  [[nodiscard]] std::string whileRunning(const std::string& then) const {
    const std::string shot = (dir_ / "going.png").string();
    return "bash -c '" + bin_ + " --headless --frames 100000000 --stats --store " + store() +
           " --scene Menu --screenshot " + shot + "@2 > " + (dir_ / "game.out").string() +
           " 2>&1 & game=$!; for i in $(seq 400); do [ -s " + shot + " ] && " + prefs("get coin") +
           " > /dev/null 2>&1 && break; sleep 0.05; done; " + then + "'";
  }
  [[nodiscard]] std::string gameSaid() const { return test::readBytes(dir_ / "game.out"); }
};

TEST_F(RunningGame, ASecondGameOnItsStoreRefusesWhileThePrefsCommandWorks) {
  const auto r = shell(whileRunning("timeout 20 " + bin_ + " --headless --frames 5 --store " + store() +
                                    "; echo second=$?; " + prefs("get coin") + "; echo prefs=$?; kill -TERM $game; "
                                    "wait $game; timeout 20 " + bin_ + " --headless --frames 5 --store " + store() +
                                    "; echo after=$?"));
  EXPECT_NE(r.out.find("another game is running on " + store()), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("second=2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("500\nprefs=0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("after=0"), std::string::npos) << r.out;  // once the first game is gone
}

TEST_F(RunningGame, StoppedBySigtermItWritesItsStorePrintsItsStatsAndExitsZero) {
  const auto r = shell(whileRunning(prefs("set Stamp int 41") + "; kill -TERM $game; wait $game; echo code=$?"));
  EXPECT_NE(r.out.find("code=0"), std::string::npos) << r.out << gameSaid();
  const std::string said = gameSaid();
  EXPECT_NE(said.find("frames="), std::string::npos) << said;
  EXPECT_NE(said.find("peak_rss_mb="), std::string::npos) << said;
  // Closed as at a normal end: its log copied back into the file, the backup refreshed at exit.
  std::error_code ec;
  EXPECT_EQ(std::filesystem::file_size(dir_ / "prefs.db-wal", ec) * !ec, 0u);
  EXPECT_EQ(shell(prefs("get Stamp")).out, "41\n");
  test::RawDb backup(dir_ / "prefs.db.bak");
  EXPECT_EQ(backup.one("SELECT value FROM prefs WHERE key = 'Stamp'"), "41");
}

}  // namespace
}  // namespace hx
