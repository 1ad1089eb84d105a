/*
 * Turns the time since the stored save instant into energy points. Take the credit before calling
 * markSaved, which moves that instant up to now and leaves no elapsed time to count.
 */
#include "core/offline_energy.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/date_time_text.hpp"
#include "core/keys.hpp"
#include "core/wallet.hpp"

namespace hx::regen {

long long secondsSinceSave(const Prefs& prefs, SysTime utcNow) {
  const SysTime saved = Utils::GetDateTime(prefs, keys::LastSaveTime, utcNow);
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(utcNow - saved).count();
  return std::clamp<long long>(whole, 0, kMaxOfflineSeconds);
}

void markSaved(Prefs& prefs, SysTime utcNow) {
  const SysTime saved = Utils::GetDateTime(prefs, keys::LastSaveTime, utcNow);
  Utils::SetDateTime(prefs, keys::LastSaveTime, std::max(saved, utcNow));
}

int offlineCredit(const Prefs& prefs, SysTime utcNow, int secondsPerPoint) {
  if (secondsPerPoint <= 0) return 0;
  // The remainder is dropped: 1000 s at 180 s per point gives 5, and the full seven days give
  // 3360.
  return static_cast<int>(secondsSinceSave(prefs, utcNow) / secondsPerPoint);
}

std::int32_t addSaturated(std::int32_t a, std::int64_t b) noexcept { return wallet::saturatedAdd(a, b); }

}  // namespace hx::regen
