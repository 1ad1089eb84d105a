#include "core/float_text.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace hx {

std::string floatText(float value) {
  if (value == 0.0f) return "0";  // also for -0
  std::array<char, 64> buf{};
  // Plain digits for every score a run can reach; exponents only for the absurd.
  const auto format = std::fabs(value) < 1e15f ? std::chars_format::fixed : std::chars_format::general;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, format);
  return std::string(buf.data(), res.ptr);
}

}  // namespace hx
