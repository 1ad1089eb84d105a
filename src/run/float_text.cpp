/*
 * Writes a float as the shortest text that reads back as the same value: 12.5 gives "12.5".
 */
#include "run/float_text.hpp"

#include <array>
#include <charconv>

namespace hx {

std::string floatText(float value) {
  if (value == 0.0f) return "0";  // also for -0
  std::array<char, 32> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return std::string(buf.data(), res.ptr);
}

}  // namespace hx
