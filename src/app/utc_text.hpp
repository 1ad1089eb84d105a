/*
 * Formats an instant by splitting it into a calendar day and the time within that day, dropping
 * fractions of a second.
 */
#pragma once
// An instant as "2026-12-23T10:00:00Z", for the command line's listings.
#include <fmt/core.h>

#include <chrono>
#include <string>

#include "engine/core/clock.hpp"

namespace hx {

[[nodiscard]] inline std::string isoUtc(SysTime t) {
  using namespace std::chrono;
  // Floor, not truncation: one second before 1970 becomes 23:59:59 on 1969-12-31, and the time of
  // day is never negative.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{floor<seconds>(t - day)};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                     hms.minutes().count(), hms.seconds().count());
}

}  // namespace hx
