#pragma once
// The waits of the calendar, the timed missions and the wheel: each begins at an instant stored
// as ticks of 100 ns ("lastOpen", "lastOpen1") and lasts a number of milliseconds.
#include <cstdint>
#include <optional>
#include <string_view>

namespace hx {

class Prefs;

namespace wait {

// Seconds left at `now` of a wait of `msToWait` begun at `start`; below zero once it is over.
// Unsigned on purpose: a clock set before the start wraps to "long ago".
[[nodiscard]] inline float secondsLeft(std::uint64_t start, std::uint64_t now, float msToWait) noexcept {
  const std::uint64_t elapsedMs = (now - start) / 10000;
  return (msToWait - static_cast<float>(elapsedMs)) / 1000.0f;
}

// Begins the wait stored under `key` at `now`.
void restart(Prefs& p, std::string_view key, std::uint64_t now);

// The stored start under `key`, or nothing when there is none. An unreadable one begins again
// at `now` rather than paying early.
[[nodiscard]] std::optional<std::uint64_t> storedStart(Prefs& p, std::string_view key, std::uint64_t now);

}  // namespace wait
}  // namespace hx
