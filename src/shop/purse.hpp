#pragma once
// What the shops pay with and raise: a price is taken only when covered, a count never wraps.
#include <cstdint>
#include <string_view>

namespace hx {

class Prefs;

namespace purse {

// a x b x 500 (level x level, or level x star), between 0 and the stored integer's largest value.
[[nodiscard]] std::int32_t price(std::int64_t a, std::int64_t b) noexcept;
// Takes `price` from `key` when it covers it; returns whether it paid.
bool pay(Prefs& p, std::string_view key, std::int64_t price);
// Adds to a stored count, saturating.
void raise(Prefs& p, std::string_view key, std::int64_t amount);

}  // namespace purse
}  // namespace hx
