// `hexorbit prefs ...`: output formats, exit codes, and edits while the game has
// the store open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/prefs_cli.hpp"
#include "engine/store/prefs.hpp"
#include "store/store_test_support.hpp"
#include "support/shell.hpp"

namespace hx {
namespace {

// Calls runPrefsCommand inside the test process with a hand-built argv and compares its return
// code and captured streams with fixed text. StoreCli::run does this for words written in place;
// the two table-driven tests build argv themselves, because their words sit in vectors, which an
// initializer_list cannot be made from. Prefs objects on the same file stand for the game, and the
// last test starts the real binary through a shell, so that a file-size limit binds that process
// alone. The codes expected are 0 for done, 1 for an absent key, 2 for bad arguments and 3 for a
// damaged store.
struct CliResult {
  int code;
  std::string out;
  std::string err;
};

class StoreCli : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir_ / "prefs.db"; }

  // With withStore false the words go as they are, so a test can end them with a bare "--store".
  CliResult run(std::initializer_list<std::string> words, bool withStore = true) {
    std::vector<std::string> args{"prefs"};
    args.insert(args.end(), words);
    if (withStore) {
      args.emplace_back("--store");
      args.push_back(file().string());
    }
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must be complete by now: a later
    // push_back could move the strings and leave argv dangling.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The count comes from args, since argv is one longer for its closing null.
    const int code = runPrefsCommand(static_cast<int>(args.size()), argv.data());
    std::string out = ::testing::internal::GetCapturedStdout();
    return {code, std::move(out), ::testing::internal::GetCapturedStderr()};
  }

  test::TempDir dir_;
};

TEST_F(StoreCli, SetGetAndDumpEachKind) {
  EXPECT_EQ(run({"set", "coin", "int", "-500"}).code, 0);
  EXPECT_EQ(run({"set", "msl", "float", "170.5"}).code, 0);
  EXPECT_EQ(run({"set", "Record", "float", "3"}).code, 0);
  // One text with a quote, a backslash, a newline, a tab, a control byte and Cyrillic, so that
  // dump has to tell what it escapes from what it passes through.
  EXPECT_EQ(run({"set", "quote", "text", "say \"hi\"\\\n\ttab\x01 Привет"}).code, 0);
  EXPECT_EQ(run({"set", "empty", "text", ""}).code, 0);

  EXPECT_EQ(run({"get", "coin"}).out, "-500\n");
  EXPECT_EQ(run({"get", "msl"}).out, "170.5\n");
  // A whole float prints without a decimal point; only the kind shown by dump tells it from an
  // int.
  EXPECT_EQ(run({"get", "Record"}).out, "3\n");
  // An empty text still prints its newline, while an absent key prints nothing at all.
  EXPECT_EQ(run({"get", "empty"}).out, "\n");

  const CliResult dump = run({"dump"});
  EXPECT_EQ(dump.code, 0);
  EXPECT_EQ(dump.out,
            "{\n"
            "  \"Record\": {\"kind\": \"float\", \"value\": 3},\n"
            "  \"coin\": {\"kind\": \"int\", \"value\": -500},\n"
            "  \"empty\": {\"kind\": \"text\", \"value\": \"\"},\n"
            "  \"msl\": {\"kind\": \"float\", \"value\": 170.5},\n"
            "  \"quote\": {\"kind\": \"text\", \"value\": \"say \\\"hi\\\"\\\\\\n\\ttab\\u0001 Привет\"}\n"
            "}\n");

  Prefs game(file());  // the game sees what the command wrote
  EXPECT_EQ(game.getInt("coin"), -500);
  EXPECT_EQ(game.getFloat("msl"), 170.5f);
  EXPECT_EQ(game.getString("quote"), "say \"hi\"\\\n\ttab\x01 Привет");
}

TEST_F(StoreCli, AbsentKeysAndMissingStore) {
  EXPECT_EQ(run({"dump"}).out, "{}\n");  // no file yet: nothing, and nothing created
  const CliResult missing = run({"get", "coin"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_FALSE(std::filesystem::exists(file()));

  ASSERT_EQ(run({"set", "coin", "int", "1"}).code, 0);
  EXPECT_EQ(run({"get", "almaz"}).code, 1);
  // Deleting a key that is not there counts as absent, not as done.
  EXPECT_EQ(run({"delete", "almaz"}).code, 1);
  EXPECT_EQ(run({"delete", "coin"}).code, 0);
  EXPECT_EQ(run({"get", "coin"}).code, 1);
  EXPECT_EQ(run({"dump"}).out, "{}\n");
}

TEST_F(StoreCli, BadArgumentsExitTwoWithAMessage) {
  // The less obvious rows: 2147483648 is one past the largest 32-bit int, 1e39 is beyond the
  // largest float (about 3.4e38), and in "\xC3\x28" the first byte opens a two-byte UTF-8 sequence
  // that the second does not continue.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"frob"},
      {"get"},
      {"get", "a", "b"},
      {"dump", "extra"},
      {"delete"},
      {"set", "coin", "int"},
      {"set", "coin", "double", "1"},
      {"set", "coin", "int", "12x"},
      {"set", "coin", "int", "2147483648"},
      {"set", "coin", "int", ""},
      {"set", "msl", "float", "nan"},
      {"set", "msl", "float", "inf"},
      {"set", "msl", "float", "1e39"},
      {"set", "lang", "text", "\xC3\x28"},
      {"get", "coin", "--frob"},
  };
  for (const auto& words : bad) {
    std::string shown;
    // Brackets keep an empty word visible in the trace: the row with no digits shows as
    // [set][coin][int][].
    for (const auto& w : words) shown += "[" + w + "]";
    SCOPED_TRACE(shown);
    std::vector<std::string> args{"prefs"};
    args.insert(args.end(), words.begin(), words.end());
    args.emplace_back("--store");
    args.push_back(file().string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    // No closing null was added to this argv, so its size is the true count.
    EXPECT_EQ(runPrefsCommand(static_cast<int>(argv.size()), argv.data()), 2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(err.starts_with("prefs: ")) << err;
  }
  // Here "--store" is the last word and has no path after it.
  EXPECT_EQ(run({"get", "coin", "--store"}, false).code, 2);
  EXPECT_FALSE(std::filesystem::exists(file()));  // nothing was written
}

TEST_F(StoreCli, EditsWhileTheGameRuns) {
  Prefs game(file());
  game.setInt("coin", 500);
  game.setInt("almaz", 1);
  // Both keys must be in the file before the command edits them, or the game's first flush would
  // come later and overwrite the edits.
  game.flushNow();

  EXPECT_EQ(run({"set", "almaz", "int", "99"}).code, 0);
  EXPECT_EQ(run({"set", "coin", "int", "7"}).code, 0);
  EXPECT_EQ(run({"get", "almaz"}).out, "99\n");

  // The game does not re-read: its next flush of "coin" wins, "almaz" keeps the edit.
  game.setInt("coin", game.getInt("coin") + 1);
  game.flushNow();
  // The game's memory still held 500 while the file said 7, so the sum is 501 and not 8.
  EXPECT_EQ(run({"get", "coin"}).out, "501\n");
  EXPECT_EQ(run({"get", "almaz"}).out, "99\n");
  EXPECT_EQ(game.getInt("almaz"), 1);
}

TEST_F(StoreCli, DamagedStoreIsReportedAndLeftAlone) {
  test::writeBytes(file(), std::string(8192, 'z'));
  for (const auto& words : {std::vector<std::string>{"dump"}, {"get", "coin"}, {"set", "coin", "int", "1"}}) {
    std::vector<std::string> args{"prefs"};
    args.insert(args.end(), words.begin(), words.end());
    // The path is joined to the option with "=", the other spelling the command has to accept.
    args.push_back("--store=" + file().string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runPrefsCommand(static_cast<int>(argv.size()), argv.data()), 3);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("start the game"), std::string::npos) << err;
  }
  // Compared inside EXPECT_TRUE so that a failure does not print both 8 KB strings.
  EXPECT_TRUE(test::readBytes(file()) == std::string(8192, 'z'));
}

// A full disk: no file may grow, so not even the shared-memory file of the log can be made.
// Reading needs neither; writing is refused with the store left as it was.
TEST_F(StoreCli, ReadsAStoreOnAFullDisk) {
  const char* bin = std::getenv("HX_BIN");
  if (!bin || !*bin) GTEST_SKIP() << "HX_BIN names the hexorbit binary (ctest sets it)";
  {
    // The closing brace matters: the destructor writes both values before the shell command reads
    // them.
    Prefs p(file());
    p.setInt("coin", 812);
    p.setString("lang", "ru");
  }
  const auto full = [&](const std::string& words) {
    // Growing a file past the limit raises SIGXFSZ, which would kill the process. The empty trap
    // ignores it, and an ignored signal stays ignored across exec, so the binary sees a failed
    // write instead.
    return test::shell("bash -c \"trap '' XFSZ; ulimit -f 0; exec " + std::string(bin) + " prefs " + words +
                       " --store " + file().string() + "\"");
  };
  const auto got = full("get coin");
  EXPECT_EQ(got.code, 0) << got.out;
  EXPECT_EQ(got.out, "812\n");
  const auto dumped = full("dump");
  EXPECT_EQ(dumped.code, 0) << dumped.out;
  EXPECT_NE(dumped.out.find("\"lang\": {\"kind\": \"text\", \"value\": \"ru\"}"), std::string::npos) << dumped.out;
  // Even with no room to write, an absent key gives 1 and not a storage error.
  EXPECT_EQ(full("get absent").code, 1);
  Prefs after(file());
  EXPECT_EQ(after.getInt("coin"), 812);
}

}  // namespace
}  // namespace hx
