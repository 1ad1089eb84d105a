#pragma once
// The game's colours: neon on dark.
#include "engine/core/math.hpp"

namespace hx::palette {

inline constexpr Color night = Color::rgb(0x07051A);
inline constexpr Color deep = Color::rgb(0x120B33);
inline constexpr Color cyan = Color::rgb(0x39E6FF);
inline constexpr Color magenta = Color::rgb(0xFF3FD8);
inline constexpr Color lime = Color::rgb(0xB8FF3A);
inline constexpr Color orange = Color::rgb(0xFF9A2E);
inline constexpr Color red = Color::rgb(0xFF2E63);
inline constexpr Color gold = Color::rgb(0xFFD23F);
inline constexpr Color violet = Color::rgb(0x8A5CFF);
inline constexpr Color white = Color::rgb(0xF4F1FF);
inline constexpr Color dim = Color::rgb(0x8C86B8);
// Revive tokens, the balance a resume spends: kept apart from the cyan of crystals.
inline constexpr Color token = Color::rgb(0xFF7AB6);

// Ring colour of each stage, 1 to 5.
[[nodiscard]] inline constexpr Color stage(int s) noexcept {
  // Clamping keeps the index within 0 to 4: stage 3 gives lime, 0 gives cyan and 9 gives red.
  constexpr Color colors[5] = {cyan, magenta, lime, orange, red};
  return colors[(s < 1 ? 1 : s > 5 ? 5 : s) - 1];
}

}  // namespace hx::palette
