/*
 * Settles which game identifier is used: a valid environment override, else the built-in default.
 */
#include "services/ad_config.hpp"

#include <cstdio>
#include <cstdlib>

namespace hx::ads {

bool isGameId(std::string_view text) noexcept {
  if (text.size() != 7) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string gameIdFrom(const char* overrideText) {
  // Unset and empty both mean no override, so neither is reported.
  if (!overrideText || !*overrideText) return std::string(kDefaultGameId);
  // Passed on unchanged: spaces or a sign would already have failed the check.
  if (isGameId(overrideText)) return overrideText;
  std::fprintf(stderr, "hexorbit: %s must be seven digits, not \"%s\"; using %.*s\n", kGameIdVariable, overrideText,
               static_cast<int>(kDefaultGameId.size()), kDefaultGameId.data());
  return std::string(kDefaultGameId);
}

std::string gameId() { return gameIdFrom(std::getenv(kGameIdVariable)); }

}  // namespace hx::ads
