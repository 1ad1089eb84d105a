#pragma once
// What the fortune wheel pays: eight sectors of 45 degrees, the last one the jackpot.
#include <array>
#include <string_view>

#include "core/keys.hpp"

namespace hx::wheel {

struct Prize {
  std::string_view key;  // "coin", "almaz" or "key"
  int amount;
  bool jackpot = false;
};

inline constexpr int kSectors = 8;
inline constexpr std::array<Prize, kSectors> kPrizes{{
    {keys::coin, 200},
    {keys::almaz, 5},
    {keys::key, 1},
    {keys::coin, 500},
    {keys::almaz, 10},
    {keys::key, 2},
    {keys::coin, 1000},
    {keys::almaz, 100, true},
}};

// Sector k sits k * 45 degrees counterclockwise from the pointer when the wheel is at 0; a wheel
// turned counterclockwise by `angle` brings the sector at -angle under the pointer.
[[nodiscard]] constexpr int sectorAt(int angle) noexcept {
  const int step = ((angle / 45) % kSectors + kSectors) % kSectors;
  return (kSectors - step) % kSectors;
}

}  // namespace hx::wheel
