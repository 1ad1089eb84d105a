#pragma once
// Whether a reward screen has something to take now, for the menu's badges.
#include <cstdint>

#include "engine/core/clock.hpp"

namespace hx {
class Prefs;
}

namespace hx::notices {

[[nodiscard]] bool streakClaimable(const Prefs& p, SysTime utcNow, float cooldownHours);
[[nodiscard]] bool calendarReady(const Prefs& p, std::uint64_t ticksNow, float msToWait);
// An achievement or timed mission to claim, or the refresh open.
[[nodiscard]] bool missionsClaimable(const Prefs& p, std::uint64_t ticksNow, float msToWait);
// A banked spin or a free one waiting.
[[nodiscard]] bool wheelSpinnable(const Prefs& p, std::uint64_t ticksNow, float msToWait);

}  // namespace hx::notices
