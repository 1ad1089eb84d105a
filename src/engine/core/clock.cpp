/*
 * Converts wall-clock time to local ticks and reads the system's time and offset. The offset is
 * looked up on each call, so it follows daylight saving.
 */
#include "engine/core/clock.hpp"

#include <ctime>

namespace hx {

std::uint64_t Clock::localTicks() const {
  using namespace std::chrono;
  // Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
  constexpr std::uint64_t kEpochTicks = 621355968000000000ull;
  const auto us = duration_cast<microseconds>(localNow().time_since_epoch()).count();
  // One microsecond is ten ticks, so one second past 1970 adds 10,000,000.
  return kEpochTicks + static_cast<std::uint64_t>(us) * 10ull;
}

SysTime SystemClock::utcNow() const {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::localOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace hx
