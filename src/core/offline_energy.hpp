#pragma once
// Energy earned while the game was closed, measured from "LastSaveTime".
#include <cstdint>

#include "engine/core/clock.hpp"

namespace hx {

class Prefs;

namespace regen {

inline constexpr long long kMaxOfflineSeconds = 604800;  // seven days
inline constexpr int kMenuSecondsPerPoint = 180;
inline constexpr int kBarSecondsPerPoint = 300;

// Whole seconds since the stored instant, 0 to seven days. An absent or unreadable
// instant counts as now, and a clock set back counts as 0.
[[nodiscard]] long long secondsSinceSave(const Prefs& prefs, SysTime utcNow);
// Writes "LastSaveTime" as the later of the stored instant and `utcNow`: after the clock went
// back, the time already credited is not credited again when it comes forward.
void markSaved(Prefs& prefs, SysTime utcNow);
// Points earned at one point per `secondsPerPoint` full seconds.
[[nodiscard]] int offlineCredit(const Prefs& prefs, SysTime utcNow, int secondsPerPoint);
// a + b without leaving the stored integer's range (a tampered balance must not wrap).
[[nodiscard]] std::int32_t addSaturated(std::int32_t a, std::int64_t b) noexcept;

}  // namespace regen
}  // namespace hx
