// The reward screens end to end: two runs of the program on one store, a day and an hour apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/binary_test.hpp"

namespace hx {
namespace {

using test::Output;
using test::shell;

class RewardSession : public test::BinaryTest {
 protected:
  std::string value(const std::string& key) {
    const Output o = shell(prefs("get " + key));
    std::string v = o.out;
    while (!v.empty() && (v.back() == '\n' || v.back() == ' ')) v.pop_back();
    return v;
  }
  Output run(const std::string& clock, const std::string& script, int frames, const std::string& scene = "") {
    const auto file = dir_ / ("input" + std::to_string(++runs_) + ".txt");
    std::ofstream(file) << script;
    return shell(bin_ + " --headless --seed 1 --frames " + std::to_string(frames) + " --clock " + clock +
                 " --store " + store() + " --input " + file.string() + (scene.empty() ? "" : " --scene " + scene));
  }

  int runs_ = 0;
};

TEST_F(RewardSession, ClaimsSpinsAndComesBackTheNextDay) {
  ASSERT_EQ(shell(prefs("set tut int 2")).code, 0);
  ASSERT_EQ(shell(prefs("set coin int 5000")).code, 0);
  // The menu opens at six seconds; each entry loads its screen in the next frame.
  const Output first = run("2026-12-23T10:00:00Z",
                           "400 click RewardsButton\n"
                           "470 click Daily Claim\n"  // the window has faded in by then
                           "480 click Streak Close\n"
                           "550 click Day 1\n"
                           "560 click Close\n"
                           "570 click WheelButton\n"
                           "580 click Wheel Timer\n"
                           "590 click Wheel Spin\n"
                           "900 click Close\n"
                           "910 click MissionsButton\n"
                           "920 click Mission 1 Claim\n"
                           "930 click Close\n",
                           1000);
  ASSERT_EQ(first.code, 0) << first.out;
  EXPECT_EQ(first.out.find("no active button"), std::string::npos) << first.out;
  EXPECT_EQ(value("Coins"), "50");
  EXPECT_EQ(value("currentStreak"), "1");
  EXPECT_EQ(value("lastClaimedTime"), "12/23/2026 10:00:07");
  EXPECT_EQ(value("day"), "2");
  EXPECT_EQ(value("go1"), "3");
  EXPECT_EQ(value("spin"), "0");
  EXPECT_EQ(value("adsnr"), "8");
  // 5000, the first calendar day's 100, the mission's 500 and, with this seed, the wheel's 200.
  EXPECT_EQ(value("coin"), "5800");

  // A second claim the same day pays nothing.
  ASSERT_EQ(run("2026-12-23T20:00:00Z", "70 click Daily Claim\n", 90, "Rewards").code, 0);
  EXPECT_EQ(value("Coins"), "50");

  const Output second = run("2026-12-24T11:00:00Z",
                            "70 click Daily Claim\n"
                            "80 click Streak Close\n"
                            "150 click Day 2\n",
                            200, "Rewards");
  ASSERT_EQ(second.code, 0) << second.out;
  EXPECT_EQ(value("Coins"), "150");
  EXPECT_EQ(value("currentStreak"), "2");
  EXPECT_EQ(value("day"), "3");
  EXPECT_EQ(value("almaz"), "5");
}

}  // namespace
}  // namespace hx
