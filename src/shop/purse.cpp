/*
 * Does its sums in 64 bits and clamps them to 32 before storing, so a count stops at the end of
 * the range instead of wrapping.
 */
#include "shop/purse.hpp"

#include <algorithm>
#include <limits>

#include "engine/store/prefs.hpp"

namespace hx::purse {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

std::int32_t clamp32(std::int64_t v) noexcept { return static_cast<std::int32_t>(std::clamp(v, kMin, kMax)); }

}  // namespace

std::int32_t price(std::int64_t a, std::int64_t b) noexcept {
  // Tampered factors can make the product overflow even 64 bits, and a price is never below 0.
  const long double v = static_cast<long double>(a) * static_cast<long double>(b) * 500.0L;
  // The range is settled in floating point first, so the integer product below runs only when it
  // fits: 3 and 4 give 6000.
  if (v >= static_cast<long double>(kMax)) return static_cast<std::int32_t>(kMax);
  if (v <= 0.0L) return 0;
  return static_cast<std::int32_t>(a * b * 500);
}

bool pay(Prefs& p, std::string_view key, std::int64_t cost) {
  const std::int64_t have = p.getInt(key);
  // A negative cost is refused because subtracting it would raise the count.
  if (cost < 0 || have < cost) return false;
  p.setInt(key, clamp32(have - cost));
  return true;
}

// 2147483600 plus 100 stores 2147483647.
void raise(Prefs& p, std::string_view key, std::int64_t amount) { p.setInt(key, clamp32(p.getInt(key) + amount)); }

}  // namespace hx::purse
