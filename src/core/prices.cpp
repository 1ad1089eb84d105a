#include "core/prices.hpp"

#include <algorithm>
#include <limits>

#include "core/wallet.hpp"
#include "engine/store/prefs.hpp"

namespace hx::purse {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::int32_t price(std::int64_t a, std::int64_t b) noexcept {
  // Tampered factors can make the product overflow even 64 bits, and a price is never below 0.
  const long double v = static_cast<long double>(a) * static_cast<long double>(b) * 500.0L;
  if (v >= static_cast<long double>(kMax)) return static_cast<std::int32_t>(kMax);
  if (v <= 0.0L) return 0;
  return static_cast<std::int32_t>(a * b * 500);
}

void raise(Prefs& p, std::string_view key, std::int64_t amount) {
  p.setInt(key, wallet::saturatedAdd(p.getInt(key), amount));
}

}  // namespace hx::purse
