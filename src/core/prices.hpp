#pragma once
// Shop prices and the counts a purchase raises, neither of which may wrap.
#include <cstdint>
#include <string_view>

namespace hx {

class Prefs;

namespace purse {

// a x b x 500 (level x level, or level x star), between 0 and the stored integer's largest value.
[[nodiscard]] std::int32_t price(std::int64_t a, std::int64_t b) noexcept;
// Adds to a stored count, saturating.
void raise(Prefs& p, std::string_view key, std::int64_t amount);

}  // namespace purse
}  // namespace hx
