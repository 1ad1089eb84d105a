// Kills a writer at random moments (seeded) and checks after each kill that the
// store is sound, that no batch was torn and that every acknowledged batch is there.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "store/store_test_support.hpp"

#ifndef HX_STORE_KILLER
#error "HX_STORE_KILLER must name the writer program"
#endif

namespace hx {
namespace {

struct Child {
  pid_t pid = -1;
  int out = -1;  // read end of its stdout
};

Child spawn(const std::filesystem::path& store) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execl(HX_STORE_KILLER, HX_STORE_KILLER, store.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

bool hasAck(const std::string& out);

// Waits (up to a few seconds each read) until the child has acknowledged its first flush,
// so that the kill lands among the writes however busy the machine is.
std::string awaitFirstAck(int fd) {
  std::string got;
  char buf[256];
  while (!hasAck(got)) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) break;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  return got;
}

bool hasAck(const std::string& out) {
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (in.eof()) break;  // not a whole line yet
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return true;
  }
  return false;
}

std::string drain(int fd) {
  std::string all;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return all;
}

// The last acknowledged batch, 0 if none. Each line is one write() of a few bytes,
// so a kill cannot leave half a line.
long lastAck(const std::string& out) {
  std::istringstream in(out);
  long last = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) last = std::stol(line);
  }
  return last;
}

TEST(StoreKill, KilledWriterNeverTearsABatchNorLosesAnAcknowledgedOne) {
  test::TempDir dir;
  const auto store = dir / "prefs.db";
  std::mt19937 rng(20240305);
  std::uniform_int_distribution<int> delayUs(0, 10'000);
  long acked = 0;
  long highest = 0;
  int roundsWithProgress = 0;

  for (int round = 0; round < 120; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    Child child = spawn(store);
    ASSERT_GT(child.pid, 0);
    // Most kills land among the writes; every eighth may land while the store opens
    // (recovering the previous kill's WAL, refreshing the backup).
    std::string out;
    if (round % 8 != 0) out = awaitFirstAck(child.out);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(::kill(child.pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended on its own, status " << status;
    acked = std::max(acked, lastAck(out + drain(child.out)));

    if (!std::filesystem::exists(store)) continue;  // killed before the store was made
    test::RawDb raw(store);
    ASSERT_EQ(raw.one("PRAGMA integrity_check"), "ok");
    const auto values = raw.column("SELECT value FROM prefs WHERE key LIKE 'batch%' ORDER BY key");
    if (values.empty()) {
      ASSERT_EQ(acked, 0);
      continue;
    }
    ASSERT_EQ(values.size(), 8u);
    for (const auto& v : values) ASSERT_EQ(v, values[0]) << "torn batch";
    const long stored = std::stol(values[0]);
    ASSERT_GE(stored, acked) << "an acknowledged batch was lost";
    ASSERT_GE(stored, highest) << "the store went backwards";
    if (stored > highest) ++roundsWithProgress;
    highest = stored;
  }
  RecordProperty("roundsWithProgress", roundsWithProgress);
  EXPECT_TRUE(dir.matching("prefs.db.damaged-").empty());
  EXPECT_GT(acked, 0);
  EXPECT_GT(roundsWithProgress, 40);  // the kills really landed among the writes
}

}  // namespace
}  // namespace hx
