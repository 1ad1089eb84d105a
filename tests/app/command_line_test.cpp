// The program's command line against hostile arguments: what it refuses, with which exit
// code, and that it never hangs or eats memory on a file that is not a script.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/options.hpp"
#include "support/binary_test.hpp"

namespace hx {
namespace {

using test::shell;

// Runs the real program as a child process, so a case judges it by exit code and printed text
// alone.
class CommandLine : public test::BinaryTest {
 protected:
  // A short headless run; `timeout` turns a hang into a failure instead of a stuck suite.
  test::Output run(const std::string& args) {
    // When time runs out, timeout itself exits with 124, which matches none of the codes expected
    // below. The arguments go to the shell unquoted, so a path in them must hold no spaces.
    return shell("timeout 20 " + bin_ + " --headless --frames 5 --store " + store() + " " + args);
  }
};

TEST_F(CommandLine, InputMustBeAScriptFileOfBoundedSize) {
  // An ordinary open for reading blocks on a fifo that has no writer, so accepting this path would
  // show up as a hang.
  const auto fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto big = dir_ / "big.txt";
  test::writeBytes(big, "");
  // Sets the length to 64 MiB without the test having to write that much data.
  std::filesystem::resize_file(big, 64u * 1024 * 1024);
  struct Case {
    std::string path;
    const char* says;
  } const cases[] = {
      {dir_.path().string(), "not a regular file"},
      {fifo.string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {big.string(), "larger than"},
      {(dir_ / "absent.txt").string(), "cannot read"},
  };
  for (const Case& c : cases) {
    const auto r = run("--input " + c.path);
    EXPECT_EQ(r.code, 2) << c.path << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.path << "\n" << r.out;
  }
  // A script holding just a comment must pass, which shows that the refusals above come from the
  // paths and not from --input itself.
  test::writeBytes(dir_ / "ok.txt", "# nothing to press\n");
  EXPECT_EQ(run("--input " + (dir_ / "ok.txt").string()).code, 0);
}

TEST_F(CommandLine, AScreenshotThatCannotBeMadeIsAnError) {
  // Frame 2 lies within the five frames of run(), so the missing directory is the reason for this
  // failure.
  const auto r = run("--screenshot " + (dir_ / "no" / "such" / "shot.png").string() + "@2");
  EXPECT_EQ(r.code, 1) << r.out;
  // With five frames, @6 is the first number out of reach and @5, below, the last one allowed.
  const auto past = run("--screenshot " + (dir_ / "late.png").string() + "@6");
  EXPECT_EQ(past.code, 1) << past.out;
  EXPECT_NE(past.out.find("past --frames"), std::string::npos) << past.out;
  const auto fine = run("--screenshot " + (dir_ / "last.png").string() + "@5");
  EXPECT_EQ(fine.code, 0) << fine.out;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "last.png"));
}

TEST(ClockOption, RejectsFieldsOutOfRange) {
  // Besides values out of range, the list has signs and a space where a digit belongs, which a
  // lenient number parser would let through.
  for (const char* bad : {"2026-12-23T-1:00:00Z", "2026-12-23T10:-5:00Z", "2026-12-23T10:00:-1Z", "2026-13-01T00:00:00Z",
                          "2026-02-30T00:00:00Z", "0000-01-01T00:00:00Z", "2026-12-23T24:00:00Z", "2026-12-23T10:60:00Z",
                          "2026-12-23T10:00:60Z", "+026-12-23T10:00:00Z", "2026-12-23T1 :00:00Z"}) {
    EXPECT_FALSE(parseIsoInstant(bad)) << bad;
  }
  // 2024 is a leap year, so February 29 exists; that entry also has a space in place of the T.
  for (const char* good : {"2026-12-23T10:00:00Z", "2024-02-29 23:59:59Z", "0001-01-01T00:00:00Z"}) {
    EXPECT_TRUE(parseIsoInstant(good)) << good;
  }
}

}  // namespace
}  // namespace hx
