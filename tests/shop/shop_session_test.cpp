// The program end to end: the menu, the shop, the hero shop and a run with the chosen hero,
// then what the store holds. Runs the built binary named by HX_BIN (set by ctest).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "store/store_test_support.hpp"
#include "support/shell.hpp"

namespace hx {
namespace {

using test::shell;

std::string intEntry(const char* key, int value) {
  return std::string("\"") + key + "\": {\"kind\": \"int\", \"value\": " + std::to_string(value) + "}";
}

TEST(ShopSession, UpgradeChargeHeroChoiceAndARunWithItsCharges) {
  const char* bin = std::getenv("HX_BIN");
  if (!bin || !*bin) GTEST_SKIP() << "HX_BIN names the hexorbit binary (ctest sets it)";
  test::TempDir dir;
  const std::string store = (dir / "prefs.db").string();
  const std::string prefs = std::string(bin) + " prefs ";
  for (const char* set : {"set tut int 2", "set coin int 1000", "set almaz int 1200"})
    ASSERT_EQ(shell(prefs + set + " --store " + store).code, 0);

  const auto script = dir / "input.txt";
  std::ofstream(script) << "# the menu opens at six seconds (frame 361)\n"
                           "400 click ShopButton\n"
                           "420 click Buy Armor Level\n"    // 1000 -> 500 coins
                           "430 click Shop Character\n"
                           "470 click Buy Time Charge\n"    // 500 -> 300 coins
                           "480 click CloseTemporaryShop\n"
                           "490 click MenuButton\n"
                           "520 click HeroesButton\n"
                           "540 click Hero 2 Buy\n"         // 1200 -> 700 crystals
                           "560 click Hero 2 Choose\n"
                           "580 click MenuButton\n"
                           "610 click PlayButton\n";
  const test::Output game = shell(std::string(bin) + " --headless --frames 700 --seed 1 --store " + store +
                                  " --input " + script.string() + " --list --texts");
  ASSERT_EQ(game.code, 0) << game.out;
  EXPECT_EQ(game.out.find("no active button"), std::string::npos) << game.out;
  EXPECT_NE(game.out.find("1 Survival"), std::string::npos) << game.out;

  const test::Output dump = shell(prefs + "dump --store " + store);
  ASSERT_EQ(dump.code, 0) << dump.out;
  for (const auto& entry :
       {intEntry("coin", 300), intEntry("almaz", 700), intEntry("lvlarm", 2), intEntry("MaxArmor", 2),
        intEntry("sk1", 1), intEntry("tim", 1), intEntry("2lvlhero", 2), intEntry("nrhero", 2),
        intEntry("litlhero", 1), intEntry("defhero", 1), intEntry("timhero", 0),
        // The run's skill bar: the hero's charges plus the one bought.
        intEntry("lTotal", 1), intEntry("dTotal", 1), intEntry("tTotal", 1)})
    EXPECT_NE(dump.out.find(entry), std::string::npos) << entry << "\n" << dump.out;
}

}  // namespace
}  // namespace hx
