// A new player end to end: the tutorial's steps, Russian from step 3, the menu in Russian,
// the settings panel (speeds, volumes, two-player switch) and a run; then the store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "store/store_test_support.hpp"
#include "support/shell.hpp"

namespace hx {
namespace {

TEST(SettingsSession, TutorialRussianSettingsAndARun) {
  const char* bin = std::getenv("HX_BIN");
  // The binary is found only through the environment, so a direct start of the test program skips
  // this test. An empty value counts as unset.
  if (!bin || !*bin) GTEST_SKIP() << "HX_BIN names the hexorbit binary (ctest sets it)";
  test::TempDir dir;
  const std::string store = (dir.path() / "prefs.db").string();
  const auto script = dir.path() / "input.txt";
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the binary reads it. Each script line starts with the frame at which its action
  // happens.
  std::ofstream(script) << "# the tutorial menu opens at six seconds (frame 361)\n"
                           "380 click Next\n"
                           "390 click Next\n"
                           "400 click Russian\n"
                           "420 click Next\n"
                           "430 click Next\n"
                           "440 click Next\n"   // the last step: to the menu
                           "480 click Settings\n"
                           "520 set Speed Left 250\n"
                           "521 set Speed Right 120\n"
                           "522 set Music Volume 0.25\n"
                           "523 set Sound Volume 0.5\n"
                           "524 click Two Players Switch\n"
                           "530 click Settings Close\n"
                           "620 click PlayButton\n";
  // The run starts at frame 620, so 640 frames leave it about 20 to come up and have its texts
  // listed.
  const std::string run = std::string(bin) + " --headless --frames 640 --seed 1 --store " + store + " --input " +
                          script.string() + " --list --texts";
  const test::Output game = test::shell(run);
  ASSERT_EQ(game.code, 0) << game.out;
  // The exit code is not relied on to report a script step that found no target; that is looked
  // for in the output.
  EXPECT_EQ(game.out.find("no active"), std::string::npos) << game.out;
  EXPECT_NE(game.out.find("1 Survival\n"), std::string::npos) << game.out;
  // The run speaks Russian too.
  EXPECT_NE(game.out.find("ЭТАП"), std::string::npos) << game.out;

  // A second process reads the store, so these values have reached the disk and did not just sit
  // in the game's memory.
  const test::Output dump = test::shell(std::string(bin) + " prefs dump --store " + store);
  ASSERT_EQ(dump.code, 0) << dump.out;
  // The float entries stop before the closing brace, so a longer spelling such as 250.0 also
  // matches. The others include it, so 5 cannot match 50.
  for (const char* entry : {R"("msl": {"kind": "float", "value": 250)", R"("msr": {"kind": "float", "value": 120)",
                            R"("volume": {"kind": "float", "value": 0.25)", R"("svol": {"kind": "float", "value": 0.5)",
                            R"("lang": {"kind": "text", "value": "ru"})", R"("tut": {"kind": "int", "value": 5})",
                            R"("Player2Int": {"kind": "int", "value": 1})"})
    EXPECT_NE(dump.out.find(entry), std::string::npos) << entry << "\n" << dump.out;
}

}  // namespace
}  // namespace hx
