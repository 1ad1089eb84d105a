/*
 * Checks the notices that tell whether a reward screen has something to offer. They work from the
 * store and the time passed in, with no scene running. One store is changed step by step through
 * the test, so each check builds on the values set before it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/instant_text.hpp"
#include "core/keys.hpp"
#include "engine/store/prefs.hpp"
#include "rewards/reward_notices.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

using namespace std::chrono_literals;

constexpr float kSixHours = 21600000.0f;
// An hour in 100 ns ticks: 3,600 s times 10,000,000. The waits above are in milliseconds.
constexpr std::uint64_t kHour = 36000000000ull;

TEST(Notices, BadgesFollowWhatTheScreensWouldOffer) {
  const SysTime now = test::at(2026, 12, 23, 10);
  const std::uint64_t ticks = 639336168000000000ull;
  Prefs p;
  EXPECT_TRUE(notices::streakClaimable(p, now, 24.0f));
  EXPECT_TRUE(notices::calendarReady(p, ticks, 86400000.0f));
  EXPECT_FALSE(notices::missionsClaimable(p, ticks, kSixHours));  // no period begun yet
  EXPECT_TRUE(notices::wheelSpinnable(p, ticks, kSixHours));      // the first free spin

  p.setString(keys::lastClaimedTime, instant::formatClaimTime(now - 23h));
  EXPECT_FALSE(notices::streakClaimable(p, now, 24.0f));
  p.setString(keys::lastClaimedTime, instant::formatClaimTime(now - 24h));
  EXPECT_TRUE(notices::streakClaimable(p, now, 24.0f));
  p.setString(keys::lastClaimedTime, "not a time");
  EXPECT_FALSE(notices::streakClaimable(p, now, 24.0f));  // the screen restarts that wait

  // One hour into the shared period, so neither the wheel nor the missions are due by time alone.
  p.setString(keys::lastOpen1, instant::formatTicks(ticks - kHour));
  EXPECT_FALSE(notices::wheelSpinnable(p, ticks, kSixHours));
  EXPECT_FALSE(notices::missionsClaimable(p, ticks, kSixHours));
  // A stored spin makes the wheel available during the wait.
  p.setInt(keys::spin, 1);
  EXPECT_TRUE(notices::wheelSpinnable(p, ticks, kSixHours));
  p.setInt(keys::kubok1, 10);
  EXPECT_TRUE(notices::missionsClaimable(p, ticks, kSixHours));
  p.setInt("goo1", 3);  // already taken this period
  EXPECT_FALSE(notices::missionsClaimable(p, ticks, kSixHours));
  // Enough for the first achievement, which counts whatever the timed period says.
  p.setInt(keys::coin, 5000);
  EXPECT_TRUE(notices::missionsClaimable(p, ticks, kSixHours));
  p.setInt("go1", 3);
  EXPECT_FALSE(notices::missionsClaimable(p, ticks, kSixHours));
  p.setString(keys::lastOpen1, instant::formatTicks(ticks - 7 * kHour));
  EXPECT_TRUE(notices::missionsClaimable(p, ticks, kSixHours));  // the refresh is open
}

}  // namespace
}  // namespace hx
