// Two games launched at the same moment on a store that does not exist yet (a double tap
// on the icon): one makes the store, the other opens that same file, and both keep saving.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

#include "store/store_test_support.hpp"

#ifndef HX_STORE_KILLER
#error "HX_STORE_KILLER must name the writer program"
#endif

namespace hx {
namespace {

struct Game {
  pid_t pid = -1;
  int go = -1;   // its stdin: one byte starts it
  int out = -1;  // its stdout
};

Game launch(const std::filesystem::path& store) {
  int in[2];
  int out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    for (const int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    ::execl(HX_STORE_KILLER, HX_STORE_KILLER, store.c_str(), "first-start", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  return {pid, in[1], out[0]};
}

std::string finish(Game& g, int& status) {
  std::string all;
  char buf[256];
  for (ssize_t n; (n = ::read(g.out, buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
  ::close(g.out);
  ::waitpid(g.pid, &status, 0);
  return all;
}

TEST(StoreFirstStart, TwoGamesStartingTogetherShareOneSoundStore) {
  for (int round = 0; round < 32; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    test::TempDir dir;
    const auto store = dir / "prefs.db";
    std::array<Game, 2> games{launch(store), launch(store)};
    for (const Game& g : games) ASSERT_GT(g.pid, 0);
    for (Game& g : games) {
      ASSERT_EQ(::write(g.go, "g", 1), 1);
      ::close(g.go);
    }
    for (Game& g : games) {
      int status = 0;
      const std::string said = finish(g, status);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
      EXPECT_EQ(said, "saved\n") << "a game ran in memory";
    }
    ASSERT_TRUE(std::filesystem::exists(store)) << "no store was made";
    test::RawDb raw(store);
    ASSERT_EQ(raw.one("PRAGMA integrity_check"), "ok");
    for (const Game& g : games) {
      EXPECT_EQ(raw.one(fmt::format("SELECT value FROM prefs WHERE key = 'started{}'", g.pid)), "1")
          << "both games wrote into the one file";
    }
    EXPECT_TRUE(dir.matching("prefs.db.new").empty()) << "a half-made store was left behind";
    EXPECT_TRUE(dir.matching("prefs.db.damaged-").empty());
  }
}

}  // namespace
}  // namespace hx
