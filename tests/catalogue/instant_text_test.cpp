/*
 * Checks the two text forms of an instant, a month-first claim time and plain decimal ticks, by
 * formatting known values and by parsing both good and bad text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/instant_text.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

TEST(ClaimTimeText, ReadsBackToTheSecond) {
  // The 900 ms are cut off, not rounded: rounding up would give midnight on 12/24.
  const SysTime t = test::at(2026, 12, 23, 23, 59, 59) + std::chrono::milliseconds(900);
  const std::string text = instant::formatClaimTime(t);
  EXPECT_EQ(text, "12/23/2026 23:59:59");
  EXPECT_EQ(instant::parseClaimTime(text), test::at(2026, 12, 23, 23, 59, 59));
  EXPECT_EQ(instant::parseClaimTime("02/29/2024 00:00:00"), test::at(2024, 2, 29));
}

TEST(ClaimTimeText, RejectsAnythingElse) {
  // Besides plain junk, the list has fields out of range, a day February lacks, missing zero
  // padding, a wrong separator and year 0.
  for (const char* bad : {"", "garbage", "12/23/2026", "13/01/2026 10:00:00", "02/30/2026 10:00:00",
                          "12/23/2026 24:00:00", "12/23/2026 10:60:00", "1/2/2026 10:00:00", "12/23/2026T10:00:00",
                          "2026-12-23 10:00:00Z", "12/23/0000 10:00:00", "12/23/2026 10:00:0x"})
    EXPECT_FALSE(instant::parseClaimTime(bad).has_value()) << bad;
}

TEST(TickText, PlainDigitsWithinSixtyFourBits) {
  EXPECT_EQ(instant::formatTicks(639022104000000000ull), "639022104000000000");
  EXPECT_EQ(instant::parseTicks("639022104000000000"), 639022104000000000ull);
  // The largest 64-bit value, 2^64 - 1, is accepted; one more must be refused, not wrapped round
  // to 0.
  EXPECT_EQ(instant::parseTicks("18446744073709551615"), 18446744073709551615ull);
  EXPECT_EQ(instant::parseTicks("0"), 0ull);
  for (const char* bad : {"", "-1", "+5", " 12", "12 ", "1e9", "abc", "18446744073709551616"})
    EXPECT_FALSE(instant::parseTicks(bad).has_value()) << bad;
}

}  // namespace
}  // namespace hx
