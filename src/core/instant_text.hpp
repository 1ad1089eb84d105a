#pragma once
// The two other stored forms of instants: the claim time of the daily streak as date-time text
// ("12/23/2026 15:04:05", UTC, whole seconds) and tick counts as plain decimal digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.hpp"

namespace hx::instant {

[[nodiscard]] std::string formatClaimTime(SysTime utc);
// Exactly the form above; anything else (a damaged or hand-edited value) is nothing.
[[nodiscard]] std::optional<SysTime> parseClaimTime(std::string_view text);

[[nodiscard]] std::string formatTicks(std::uint64_t ticks);
// Digits only, no sign, no blanks, within 64 bits.
[[nodiscard]] std::optional<std::uint64_t> parseTicks(std::string_view text);

}  // namespace hx::instant
