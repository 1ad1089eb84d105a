#include <cstdlib>
#include <string_view>
#include <system_error>

#include "engine/store/prefs.hpp"

namespace hx {

std::filesystem::path defaultStorePath(std::string_view folder) {
  std::filesystem::path base;
  // Relative values are to be ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = ".";
  }
  const auto dir = base / std::filesystem::path(folder);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);  // a failure shows when the store opens
  return dir / "prefs.db";
}

}  // namespace hx
