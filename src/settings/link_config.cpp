#include "settings/link_config.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/shipped_files.hpp"

// Set by the build: the about page's address (empty: the shipped page) and, for an installed
// program, where its shipped files are from its own folder.
#ifndef HX_ABOUT_URL
#define HX_ABOUT_URL ""
#endif
#ifndef HX_SHIPPED_DIR
#define HX_SHIPPED_DIR "../share/hexorbit"
#endif

namespace hx::links {
namespace {

bool plainText(std::string_view url) noexcept {
  if (url.empty() || url.size() > 2048) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  return true;
}

std::string shippedAbout() {
#ifdef __EMSCRIPTEN__
  // Beside the game's page, and precached with it.
  return std::string(kAboutPage);
#else
  const auto page = findShipped(HX_SHIPPED_DIR, kAboutPage);
  return page ? fileUrl(*page) : std::string();
#endif
}

}  // namespace

bool isWebLink(std::string_view url) noexcept {
  return (url.starts_with("https://") || url.starts_with("http://")) && plainText(url);
}

bool isOpenable(std::string_view url) noexcept {
  if (isWebLink(url)) return true;
  if (!plainText(url) || !url.ends_with(".html")) return false;
  if (url.starts_with("file:///")) return true;
  // A page beside the game's own: a bare name, no scheme, no folder.
  return url.find_first_of(":/\\?#") == std::string_view::npos && !url.starts_with(".");
}

std::string aboutFrom(const char* overrideText, std::string_view fallback) {
  if (!overrideText || !*overrideText) return std::string(fallback);
  if (isWebLink(overrideText)) return overrideText;
  std::fprintf(stderr, "hexorbit: %s must be an http or https address; using the default\n", kAboutVariable);
  return std::string(fallback);
}

std::string about() {
  const std::string_view built = HX_ABOUT_URL;
  return aboutFrom(std::getenv(kAboutVariable), built.empty() ? shippedAbout() : std::string(built));
}

}  // namespace hx::links
