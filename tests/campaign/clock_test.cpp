// The device clock moved back and forward between visits, and a clock that alternates between
// two days: what each visit pays. Energy and the streak never pay twice for the same time; the
// calendar and the wheel timer are ready at once on a clock earlier than their last claim.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/keys.hpp"
#include "scenes/rewards/reward_names.hpp"
#include "support/game_rig.hpp"

namespace hx {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

struct Visit {
  seconds at;  // from the first visit
  int pays;    // what this visit adds to the row's keys together
};

struct ClockCase {
  const char* what;
  std::string scene;
  std::vector<std::string> paid;  // keys whose sum is what a visit pays
  std::vector<Visit> visits;
  // What the player does on a visit (nothing: the visit alone pays, as energy does).
  std::function<void(test::GameRig&)> play;
};

void pressOnce(test::GameRig& r, const std::string& name) {
  Button* b = r.button(name);
  ASSERT_NE(b, nullptr) << name;
  r.pressFourTimes(b->object());
  r.frame();
}

void claimStreak(test::GameRig& r) {
  r.seconds(1.2);  // the window fades in
  pressOnce(r, std::string(rewardnames::kDailyClaim));
}

void claimCalendarDay(test::GameRig& r) {
  r.seconds(1.2);
  r.tap(rewardnames::kStreakClose);
  r.seconds(1.2);
  pressOnce(r, rewardnames::day(r.prefs.getInt(keys::day)));
}

void claimWheelTimer(test::GameRig& r) {
  r.frame(1.0f / 60.0f);
  pressOnce(r, std::string(rewardnames::kWheelTimer));
}

int sum(const test::GameRig& r, const std::vector<std::string>& keys) {
  int total = 0;
  for (const std::string& k : keys) total += r.prefs.getInt(k);
  return total;
}

TEST(Clock, BackThenForwardAndAlternatingDays) {
  const ClockCase cases[] = {
      // The menu credits a point per 180 s since the latest instant it has seen.
      {"energy, back an hour then forward", "Menu", {"energy"},
       {{0s, 0}, {-1h, 0}, {10min, 3}, {-1h, 0}, {20min, 3}}, {}},
      {"energy, alternating days", "Menu", {"energy"}, {{0s, 0}, {24h, 480}, {0s, 0}, {24h, 0}, {48h, 480}}, {}},
      // A claim in the future is waited for: the day after it pays, the days between do not.
      {"streak, alternating days", "Rewards", {"Coins", "crystal"},
       {{0s, 50}, {24h, 100}, {0s, 0}, {24h, 0}, {48h, 1}}, claimStreak},
      // The calendar's wait counts from the last claim; an earlier clock finds it ready at once.
      {"calendar, back an hour", "Rewards", {"coin", "almaz", "key"}, {{0s, 100}, {1h, 0}, {-1h, 5}}, claimCalendarDay},
      {"calendar, alternating days", "Rewards", {"coin", "almaz", "key"},
       {{0s, 100}, {25h, 5}, {0s, 300}, {25h, 1}}, claimCalendarDay},
      {"wheel timer, back an hour", "Wheel", {"spin"}, {{0s, 1}, {1h, 0}, {-1h, 1}, {7h, 1}}, claimWheelTimer},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::GameRig r;
    r.prefs.setInt(keys::tut, 2);
    r.prefs.setInt(keys::energy, 40);
    r.prefs.setInt(keys::maxenergy, 100000);
    const SysTime start = r.clock.utcNow();
    for (const Visit& v : c.visits) {
      SCOPED_TRACE(v.at.count());
      r.clock.set(start + v.at);
      const int before = sum(r, c.paid);
      r.open(c.scene);
      r.frame(1.0f / 60.0f);
      if (c.play) c.play(r);
      EXPECT_EQ(sum(r, c.paid) - before, v.pays);
    }
  }
}

}  // namespace
}  // namespace hx
