// The program end to end: start-up, menu, energy shop, a survival run, back to the menu, and
// what the store holds afterwards. Runs the built binary named by HX_BIN (set by ctest).
#include <gtest/gtest.h>

#include "support/binary_test.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace hx {
namespace {

using test::Output;
using test::shell;

std::string intEntry(const char* key, int value) {
  std::string entry = "\"";
  entry.append(key).append("\": {\"kind\": \"int\", \"value\": ").append(std::to_string(value)).append("}");
  return entry;
}

using Session = test::BinaryTest;

TEST_F(Session, StartUpMenuShopRunAndBack) {
  ASSERT_EQ(shell(prefs("set tut int 2")).code, 0);
  ASSERT_EQ(shell(prefs("set energy int 40")).code, 0);
  const auto script = dir_ / "input.txt";
  std::ofstream(script) << "# the menu opens at six seconds (frame 361)\n"
                           "400 click EnergyShopButton\n"
                           "410 click BuyEnergyCoins\n"      // 500 -> 400 coins, 40 -> 50 energy
                           "420 click BuyEnergyVideo\n"      // 50 -> 60
                           "430 click BuyEnergyVideo\n"      // at 60: nothing
                           "440 click VideoCoins\n"          // 400 -> 500 coins
                           "450 click VideoCrystals\n"       // 0 -> 3 crystals
                           "460 click CloseEnergyShop\n"
                           "470 click PlayButton\n"          // the survival run, free
                           "1100 click OverMenuButton\n"     // lost by then without steering
                           "# scene 0 again, and the menu six seconds later\n";
  const Output game = shell(bin_ + " --headless --frames 1560 --seed 1 --clock 2026-12-23T10:00:00Z --store " + store() +
                       " --input " + script.string() + " --list");
  ASSERT_EQ(game.code, 0) << game.out;
  EXPECT_EQ(game.out.find("no active button"), std::string::npos) << game.out;
  EXPECT_NE(game.out.find(" Menu\n"), std::string::npos) << game.out;

  const Output dump = shell(prefs("dump"));
  ASSERT_EQ(dump.code, 0) << dump.out;
  for (const auto& entry : {intEntry("coin", 500), intEntry("almaz", 3), intEntry("energy", 60),
                            intEntry("maxenergy", 100), intEntry("lvlarm", 1), intEntry("tut", 2)})
    EXPECT_NE(dump.out.find(entry), std::string::npos) << entry << "\n" << dump.out;
  // Saved when the menu opened the second time, about 24 s after the start.
  EXPECT_NE(dump.out.find("\"LastSaveTime\": {\"kind\": \"text\", \"value\": \"2026-12-23 10:00:2"), std::string::npos)
      << dump.out;
  EXPECT_NE(dump.out.find("\"ttt\": {\"kind\": \"text\", \"value\": \"0:02:"), std::string::npos) << dump.out;
  EXPECT_NE(dump.out.find("\"Record\": {\"kind\": \"float\""), std::string::npos) << dump.out;
}

// A new player: the tutorial menu for 200 s (past an energy point) before the main menu first
// opens, which must still show the full meter; then a run whose coins reach the menu's bank,
// and one press moving them into the wallet.
TEST_F(Session, NewPlayerKeepsFullEnergyAndBanksTheRunCoins) {
  const auto stay = dir_ / "stay.txt";
  std::ofstream(stay) << "# \"Menu 1\" opens at frame 361; 200 s later the main menu\n"
                         "12400 click MainMenuButton\n";
  const Output first = shell(bin_ + " --headless --frames 12450 --seed 1 --store " + store() + " --input " +
                             stay.string() + " --list");
  ASSERT_EQ(first.code, 0) << first.out;
  EXPECT_NE(first.out.find(" Menu\n"), std::string::npos) << first.out;
  EXPECT_EQ(shell(prefs("get energy")).out, "100\n");
  EXPECT_EQ(shell(prefs("get maxenergy")).out, "100\n");

  const auto run = dir_ / "run.txt";
  std::ofstream(run) << "10 click PlayButton\n"
                        "3000 click PauseButton\n"
                        "3010 click MenuButton\n";
  const Output played = shell(bin_ + " --headless --frames 3100 --seed 1 --autoplay --scene Menu --store " + store() +
                              " --input " + run.string());
  ASSERT_EQ(played.code, 0) << played.out;
  const std::string banked = shell(prefs("get Coins")).out;
  ASSERT_FALSE(banked.empty());
  const int coins = std::stoi(banked);
  ASSERT_GT(coins, 0) << "the pilot picks coins up on its way";
  EXPECT_EQ(shell(prefs("get coin")).out, "500\n") << "banked apart from the wallet";

  const auto collect = dir_ / "collect.txt";
  std::ofstream(collect) << "20 click Bank Collect\n";
  const Output menu = shell(bin_ + " --headless --frames 10 --scene Menu --store " + store() + " --texts");
  EXPECT_NE(menu.out.find("\n" + std::to_string(coins) + "\n"), std::string::npos) << "the bank shows them\n"
                                                                                 << menu.out;
  const Output collected =
      shell(bin_ + " --headless --frames 30 --scene Menu --store " + store() + " --input " + collect.string());
  ASSERT_EQ(collected.code, 0) << collected.out;
  EXPECT_EQ(collected.out.find("no active button"), std::string::npos) << collected.out;
  EXPECT_EQ(shell(prefs("get coin")).out, std::to_string(500 + coins) + "\n");
  EXPECT_EQ(shell(prefs("get Coins")).out, "0\n");
}

// A new store opened on any scene first holds the new player's wallet, not the zeros a balance
// bar or a bank would save from absent keys; the menu then shows a full meter.
TEST_F(Session, FirstRunValuesWhateverSceneOpensFirst) {
  for (const char* first : {"3", "Levels", "Level 1", "1", "2", "Menu 1"}) {
    SCOPED_TRACE(first);
    for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(store() + tail);
    const Output game = shell(bin_ + " --headless --frames 120 --seed 1 --store " + store() + " --scene \"" + first + "\"");
    ASSERT_EQ(game.code, 0) << game.out;
    EXPECT_EQ(shell(prefs("get coin")).out, "500\n");
    EXPECT_EQ(shell(prefs("get energy")).out, "100\n");
    EXPECT_EQ(shell(prefs("get maxenergy")).out, "100\n");
    EXPECT_EQ(shell(prefs("get lvlarm")).out, "1\n");
  }
}

}  // namespace
}  // namespace hx
