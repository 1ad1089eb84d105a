#pragma once
// The values a new player starts with. The program writes them before its first scene, whichever
// that is (a bonus level opened first must not save a wallet of zeros), and the main menu writes
// them again, so a key deleted while the game runs comes back too.
#include <array>
#include <string_view>
#include <utility>

#include "core/keys.hpp"

namespace hx {
class Prefs;
}

namespace hx::firstRun {

inline constexpr std::array<std::pair<std::string_view, int>, 10> kDefaults{{
    {keys::coin, 500},
    {keys::almaz, 0},
    {keys::energy, 100},
    {keys::maxenergy, 100},
    {keys::MaxTimeLittle, 10},
    {keys::MaxArmor, 1},
    {keys::MaxTime, 5},
    {keys::lvltime, 1},
    {keys::lvllittle, 1},
    {keys::lvlarm, 1},
}};

// Writes each value whose key is absent; present keys keep what they hold.
void writeMissing(Prefs& prefs);

// The stored value, or the first-run value while the key is absent.
[[nodiscard]] constexpr int valueOr(std::string_view key, bool present, int stored) {
  if (present) return stored;
  for (const auto& [k, v] : kDefaults)
    if (k == key) return v;
  return stored;
}

}  // namespace hx::firstRun
