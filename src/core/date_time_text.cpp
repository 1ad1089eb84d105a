/*
 * Converts instants to a fixed 20-character UTC text and back, and stores them in the prefs in
 * that form. Parsing is strict, so whatever formatUniversal() would not write for an ordinary
 * four-digit year is refused.
 */
#include "core/date_time_text.hpp"

#include <fmt/format.h>

#include <cctype>

#include "engine/store/prefs.hpp"

namespace hx {
namespace {

// Reads exactly n digits and refuses signs and spaces. The caller must make sure that at + n lies
// within the text.
bool digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

std::string Utils::formatUniversal(SysTime value) {
  using namespace std::chrono;
  // Rounds down, not towards zero, so half a second before 1970 gives 23:59:59 of the previous
  // day.
  const auto secs = floor<seconds>(value);
  const auto day = floor<days>(secs);
  const year_month_day ymd{day};
  const hh_mm_ss hms{secs - day};
  return fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}Z", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                     hms.minutes().count(), static_cast<long long>(hms.seconds().count()));
}

std::optional<SysTime> Utils::parseUniversal(std::string_view s) {
  using namespace std::chrono;
  // The length is tested first, which makes every fixed index below valid.
  if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':' || s[19] != 'Z')
    return std::nullopt;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  if (!digits(s, 0, 4, y) || !digits(s, 5, 2, mo) || !digits(s, 8, 2, d) || !digits(s, 11, 2, h) ||
      !digits(s, 14, 2, mi) || !digits(s, 17, 2, se))
    return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, std::chrono::day{static_cast<unsigned>(d)}};
  // ok() refuses dates such as 2023-02-29; year 0 and a leap second of 60 are refused too.
  if (!ymd.ok() || y < 1 || h > 23 || mi > 59 || se > 59) return std::nullopt;
  return SysTime{sys_days{ymd} + hours{h} + minutes{mi} + seconds{se}};
}

void Utils::SetDateTime(Prefs& prefs, std::string_view key, SysTime value) {
  prefs.setString(key, formatUniversal(value));
}

SysTime Utils::GetDateTime(const Prefs& prefs, std::string_view key, SysTime defaultvalue) {
  if (!prefs.hasKey(key)) return defaultvalue;
  // A tampered text counts as absent rather than stopping the game.
  return parseUniversal(prefs.getString(key)).value_or(defaultvalue);
}

}  // namespace hx
