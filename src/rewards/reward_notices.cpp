#include "rewards/reward_notices.hpp"

#include <chrono>

#include "core/instant_text.hpp"
#include "core/keys.hpp"
#include "engine/store/prefs.hpp"
#include "rewards/achievements.hpp"
#include "rewards/timed_missions.hpp"
#include "rewards/timed_wait.hpp"

namespace hx::notices {
namespace {

// The same test as the screens: unsigned, so a clock set back counts as "long ago".
bool waited(const Prefs& p, std::string_view key, std::uint64_t now, float msToWait, bool absentIsReady) {
  if (!p.hasKey(key)) return absentIsReady;
  const auto start = instant::parseTicks(p.getString(key));
  if (!start) return false;
  return wait::secondsLeft(*start, now, msToWait) < 0.0f;
}

}  // namespace

bool streakClaimable(const Prefs& p, SysTime utcNow, float cooldownHours) {
  const std::string text = p.getString(keys::lastClaimedTime);
  if (text.empty()) return true;
  const auto last = instant::parseClaimTime(text);
  if (!last || *last > utcNow) return false;
  return std::chrono::duration<double, std::ratio<3600>>(utcNow - *last).count() >= cooldownHours;
}

bool calendarReady(const Prefs& p, std::uint64_t ticksNow, float msToWait) {
  return waited(p, keys::lastOpen, ticksNow, msToWait, true);
}

bool missionsClaimable(const Prefs& p, std::uint64_t ticksNow, float msToWait) {
  for (int n = 1; n <= 10; ++n)
    if (p.getInt(keys::go(n)) < 2 && NagradiMisions::goalMet(p, n)) return true;
  for (int n = 1; n <= 5; ++n)
    if (p.getInt(keys::goo(n)) <= 1 && VremenieMisions::goalMet(p, n)) return true;
  // The panel starts its first period when first opened, so no refresh waits before that.
  return waited(p, keys::lastOpen1, ticksNow, msToWait, false);
}

bool wheelSpinnable(const Prefs& p, std::uint64_t ticksNow, float msToWait) {
  return p.getInt(keys::spin) > 0 || waited(p, keys::lastOpen1, ticksNow, msToWait, true);
}

}  // namespace hx::notices
