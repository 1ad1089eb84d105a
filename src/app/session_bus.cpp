/*
 * Finds the session bus through the environment, or marks it as absent there. Once
 * keepSessionBusUnstarted has set "disabled:", sessionBusAddress returns that word, so callers
 * must treat it like an empty address. In the browser both do nothing.
 */
#include "app/session_bus.hpp"

#ifndef __EMSCRIPTEN__
#include <cstdlib>
#include <filesystem>
#endif

namespace hx {

#ifndef __EMSCRIPTEN__

std::string sessionBusAddress() {
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a != nullptr && *a != '\0') return a;
  // A runtime folder that is not an absolute path is ignored.
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run != nullptr && *run == '/') {
    std::error_code ec;
    const std::filesystem::path bus = std::filesystem::path(run) / "bus";
    if (std::filesystem::exists(bus, ec)) return "unix:path=" + bus.string();
  }
  return {};
}

void keepSessionBusUnstarted() {
  // libdbus reads "disabled:" as a bus that cannot be reached, and launches nothing.
  if (sessionBusAddress().empty()) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

#else

std::string sessionBusAddress() { return {}; }
void keepSessionBusUnstarted() {}

#endif

}  // namespace hx
