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

// Runs the real binary through the shell, so the tests see just what a user would: an exit code
// and the printed text.
class CommandLine : public test::BinaryTest {
 protected:
  // A short headless run; `timeout` turns a hang into a failure instead of a stuck suite.
  test::Output run(const std::string& args) {
    // The caller's arguments come last, after a fixed run of five frames; the tests below rely on
    // 5 being the last frame.
    return shell("timeout 20 " + bin_ + " --headless --frames 5 --store " + store() + " " + args);
  }
};

// Every refusal must come back as exit code 2 with its reason. A hang would not pass for one,
// because timeout ends the run with a code of its own, 124.
TEST_F(CommandLine, InputMustBeAScriptFileOfBoundedSize) {
  // Nobody ever writes to this pipe, so a plain blocking open for reading would wait forever.
  const auto fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto big = dir_ / "big.txt";
  test::writeBytes(big, "");
  // Grows the file to 64 MiB by setting its length, with no need to write the contents out.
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
  // The counterpart to the refusals: a small regular file holding only a comment is accepted, so
  // the codes above come from the bad paths and not from the option itself.
  test::writeBytes(dir_ / "ok.txt", "# nothing to press\n");
  EXPECT_EQ(run("--input " + (dir_ / "ok.txt").string()).code, 0);
}

// Three ways to ask for a picture of a five-frame run: into a folder that does not exist (code 1),
// at frame 6, which never comes (code 1 with the reason), and at frame 5, the last one, which must
// work and leave the file.
TEST_F(CommandLine, AScreenshotThatCannotBeMadeIsAnError) {
  const auto r = run("--screenshot " + (dir_ / "no" / "such" / "shot.png").string() + "@2");
  EXPECT_EQ(r.code, 1) << r.out;
  const auto past = run("--screenshot " + (dir_ / "late.png").string() + "@6");
  EXPECT_EQ(past.code, 1) << past.out;
  EXPECT_NE(past.out.find("past --frames"), std::string::npos) << past.out;
  const auto fine = run("--screenshot " + (dir_ / "last.png").string() + "@5");
  EXPECT_EQ(fine.code, 0) << fine.out;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "last.png"));
}

// Failures said and exited with a code of their own, never passed off as success; a slip that
// harms nothing (a click on a button the scene does not show) stays a warning.
TEST_F(CommandLine, FailuresExitWithTheirCode) {
  const auto at = [this](const std::string& name) { return (dir_ / name).string(); };
  const std::string loop = at("loop");
  // Two links that point at each other, so following either never reaches a file.
  std::filesystem::create_symlink(loop + "2", loop);
  std::filesystem::create_symlink(loop, loop + "2");
  test::writeBytes(at("empty.db"), "");
  test::writeBytes(at("words.db"), "not a store\n");
  { test::RawDb(at("other.db")).exec("CREATE TABLE t(x)"); }
  // The program itself makes this store, and only then is its version number raised. The refusal
  // therefore comes from the version and not from a wrong layout, as with other.db.
  ASSERT_EQ(shell(bin_ + " prefs set coin int 1 --store " + at("newer.db")).code, 0);
  { test::RawDb(at("newer.db")).exec("PRAGMA user_version = 2"); }
  ASSERT_EQ(shell(bin_ + " prefs set coin int 1 --store " + at("good.db")).code, 0);
  // The explicit length carries the text past the embedded NUL; built from the bare literal, the
  // string would end at "Play".
  test::writeBytes(at("nul.txt"), std::string("1 click Play\0Button\n", 21));
  // The bytes ff and fe never occur in valid UTF-8.
  test::writeBytes(at("utf.txt"), "1 click Play\xff\xfe\n");
  test::writeBytes(at("late.txt"), "2 click Nothing\n6 click Nothing\n");
  test::writeBytes(at("absent.txt"), "2 click NoSuchButton\n");
  const std::string headless = "timeout 20 " + bin_ + " --headless --frames 5 --store " + store() + " ";
  // Rows hold whole commands because the subcommands do not share the headless options. An empty
  // `says` is found in any output, so those rows check the exit code alone.
  struct Case {
    std::string command;
    int code;
    const char* says;
  } const cases[] = {
      {headless + "--screenshot /dev/full@3", 1, "cannot save /dev/full: No space left on device"},
      {bin_ + " notifications --store " + dir_.path().string(), 3, "not a regular file"},
      {bin_ + " notifications --store " + at("empty.db"), 3, "empty file"},
      {bin_ + " notifications --store " + at("words.db"), 3, "not a database"},
      {bin_ + " notifications --store " + at("other.db"), 3, "not a preferences store"},
      {bin_ + " notifications --store " + at("newer.db"), 3, "newer version"},
      {bin_ + " notifications --store " + loop, 3, "symbolic links"},
      {bin_ + " notifications --store " + at("good.db"), 0, ""},
      {bin_ + " notifications --store " + at("none.db"), 0, ""},
      {bin_ + " prefs dump --store " + loop, 3, "symbolic links"},
      {bin_ + " prefs get coin --store " + loop, 3, "symbolic links"},
      {bin_ + " prefs set '' int 1 --store " + at("good.db"), 2, "KEY must not be empty"},
      {headless + "--input " + at("nul.txt"), 2, "input line 1: holds a NUL byte"},
      {headless + "--input " + at("utf.txt"), 2, "input line 1: not UTF-8 text"},
      {headless + "--input " + at("late.txt"), 2, "input line 2: frame 6 is past --frames 5"},
      {headless + "--input " + at("absent.txt"), 0, "frame 2: no active button named 'NoSuchButton'"},
  };
  for (const Case& c : cases) {
    const auto r = shell(c.command);
    EXPECT_EQ(r.code, c.code) << c.command << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.command << "\n" << r.out;
  }
  // Reading a store that is not there succeeds, but must not create it.
  EXPECT_FALSE(std::filesystem::exists(at("none.db")));
  // The refused empty key must not have reached the store either, so the dump holds no empty pair
  // of quotes.
  EXPECT_EQ(shell(bin_ + " prefs dump --store " + at("good.db")).out.find("\"\""), std::string::npos);
}

// Besides plain range errors, the bad list has signs and a space inside a field, which a lenient
// number parser would take, and 30 February, where month and day are each in range but the date
// does not exist. The good list holds the edges: a leap day, the first year, the last second of a
// day, and a space in place of the T.
TEST(ClockOption, RejectsFieldsOutOfRange) {
  for (const char* bad : {"2026-12-23T-1:00:00Z", "2026-12-23T10:-5:00Z", "2026-12-23T10:00:-1Z", "2026-13-01T00:00:00Z",
                          "2026-02-30T00:00:00Z", "0000-01-01T00:00:00Z", "2026-12-23T24:00:00Z", "2026-12-23T10:60:00Z",
                          "2026-12-23T10:00:60Z", "+026-12-23T10:00:00Z", "2026-12-23T1 :00:00Z"}) {
    EXPECT_FALSE(parseIsoInstant(bad)) << bad;
  }
  for (const char* good : {"2026-12-23T10:00:00Z", "2024-02-29 23:59:59Z", "0001-01-01T00:00:00Z"}) {
    EXPECT_TRUE(parseIsoInstant(good)) << good;
  }
}

}  // namespace
}  // namespace hx
