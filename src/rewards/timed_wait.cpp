/*
 * Keeps the start of a wait in the store as tick text.
 */
#include "rewards/timed_wait.hpp"

#include "core/instant_text.hpp"
#include "engine/store/prefs.hpp"

namespace hx::wait {

void restart(Prefs& p, std::string_view key, std::uint64_t now) { p.setString(key, instant::formatTicks(now)); }

std::optional<std::uint64_t> storedStart(Prefs& p, std::string_view key, std::uint64_t now) {
  // An absent key is not written here; the caller decides when the first wait begins.
  if (!p.hasKey(key)) return std::nullopt;
  if (const auto ticks = instant::parseTicks(p.getString(key))) return ticks;
  restart(p, key, now);
  return now;
}

}  // namespace hx::wait
