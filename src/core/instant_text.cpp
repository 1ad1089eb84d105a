/*
 * Converts instants to stored text and back. The parsers check the whole text and return nothing
 * on a mismatch, so a caller never gets a half-read value.
 */
#include "core/instant_text.hpp"

#include <fmt/format.h>

#include <charconv>

namespace hx::instant {
namespace {

// Reads n digits from position at. The caller must make sure they lie inside s; on false, out may
// hold a partial number.
bool number(std::string_view s, std::size_t at, std::size_t n, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

std::string formatClaimTime(SysTime utc) {
  using namespace std::chrono;
  // floor rounds towards the past, so instants before 1970 also land in the right second and day.
  const auto secs = floor<seconds>(utc);
  const auto d = floor<days>(secs);
  const year_month_day ymd{d};
  const hh_mm_ss hms{secs - d};
  return fmt::format("{:02d}/{:02d}/{:04d} {:02d}:{:02d}:{:02d}", static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), hms.hours().count(),
                     hms.minutes().count(), static_cast<long long>(hms.seconds().count()));
}

std::optional<SysTime> parseClaimTime(std::string_view s) {
  using namespace std::chrono;
  // The length is tested first, which makes the fixed positions here and below valid to read.
  if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
    return std::nullopt;
  int mo = 0, d = 0, y = 0, h = 0, mi = 0, se = 0;
  if (!number(s, 0, 2, mo) || !number(s, 3, 2, d) || !number(s, 6, 4, y) || !number(s, 11, 2, h) ||
      !number(s, 14, 2, mi) || !number(s, 17, 2, se))
    return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() rejects dates that do not exist, such as 02/30; a seconds value of 60 is refused too.
  if (!ymd.ok() || y < 1 || h > 23 || mi > 59 || se > 59) return std::nullopt;
  return SysTime{sys_days{ymd} + hours{h} + minutes{mi} + seconds{se}};
}

std::string formatTicks(std::uint64_t ticks) { return std::to_string(ticks); }

std::optional<std::uint64_t> parseTicks(std::string_view s) {
  if (s.empty()) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Digits alone can still be too large: 18446744073709551616 is one past the 64-bit maximum and
  // sets ec.
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace hx::instant
