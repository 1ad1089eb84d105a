/*
 * Checks that times are stored as UTC text in whole seconds and read back, that unusable text
 * yields the caller's default, and that numbered keys put the number first.
 */
#include <gtest/gtest.h>

#include "core/date_time_text.hpp"
#include "core/keys.hpp"
#include "engine/store/prefs.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

TEST(Utils, UniversalTextDropsFractionsAndReadsBack) {
  Prefs prefs;
  // Rounding 59.9 s would carry into the next day; the expected 23:59:59 proves the fraction is
  // cut.
  const SysTime late = test::at(2024, 3, 5, 23, 59, 59) + std::chrono::milliseconds(900);
  Utils::SetDateTime(prefs, keys::LastSaveTime, late);
  EXPECT_EQ(prefs.getString(keys::LastSaveTime), "2024-03-05 23:59:59Z");
  EXPECT_EQ(Utils::GetDateTime(prefs, keys::LastSaveTime, {}), test::at(2024, 3, 5, 23, 59, 59));
  Utils::SetDateTime(prefs, "k", test::at(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(prefs.getString("k"), "2024-03-05 07:08:09Z");
}

TEST(Utils, AbsentOrTamperedTextGivesTheDefault) {
  Prefs prefs;
  // The stored text cannot hold microseconds, so equality shows the default comes back untouched.
  const SysTime fallback = test::at(2026, 12, 23, 10, 0, 0) + std::chrono::microseconds(123456);
  EXPECT_EQ(Utils::GetDateTime(prefs, keys::LastSaveTime, fallback), fallback);
  // February 30 has the right shape but is no real date, and the last entry lacks only its Z.
  for (const char* bad : {"", "yesterday", "2024-13-05 07:08:09Z", "2024-02-30 07:08:09Z", "2024-03-05T07:08:09Z",
                          "2024-03-05 24:00:00Z", "2024-03-05 07:08:09"}) {
    prefs.setString(keys::LastSaveTime, bad);
    EXPECT_EQ(Utils::GetDateTime(prefs, keys::LastSaveTime, fallback), fallback) << bad;
  }
}

TEST(Keys, NumberedFamilies) {
  EXPECT_EQ(keys::curentLVL1(7), "7curentLVL1");
  EXPECT_EQ(keys::lvlhero(10), "10lvlhero");
  EXPECT_EQ(keys::curentLVL(12), "12curentLVL");
}

}  // namespace
}  // namespace hx
