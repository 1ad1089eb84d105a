#include "core/countdown_text.hpp"

#include <fmt/format.h>

#include <cmath>

namespace hx {

std::string countdownText(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  // Far beyond any real countdown; keeps the cast defined for a tampered value.
  if (seconds > 1e12) seconds = 1e12;
  const auto total = static_cast<long long>(seconds);
  return fmt::format("{}:{:02d}:{:02d}", total / 3600, (total % 3600) / 60, total % 60);
}

}  // namespace hx
