/*
 * Picks the about page's address from an environment variable, falling back to a built-in one when
 * the variable is unset, empty or malformed.
 */
#include "settings/link_config.hpp"

#include <cstdio>
#include <cstdlib>

namespace hx::links {

bool isWebLink(std::string_view url) noexcept {
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  if (!scheme || url.size() > 2048) return false;
  // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed and count as
  // control characters.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  return true;
}

std::string aboutFrom(const char* overrideText) {
  if (!overrideText || !*overrideText) return std::string(kDefaultAbout);
  if (isWebLink(overrideText)) return overrideText;
  std::fprintf(stderr, "hexorbit: %s must be an http or https address; using the default\n", kAboutVariable);
  return std::string(kDefaultAbout);
}

std::string about() { return aboutFrom(std::getenv(kAboutVariable)); }

}  // namespace hx::links
