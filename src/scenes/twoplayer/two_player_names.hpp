#pragma once
// Names of the two-player run's turn buttons, as scripted input and --list call them.
#include <string_view>

namespace hx::twoplayer_names {

inline constexpr std::string_view kP1Left = "P1 Left";
inline constexpr std::string_view kP1Right = "P1 Right";
inline constexpr std::string_view kP2Left = "P2 Left";
inline constexpr std::string_view kP2Right = "P2 Right";

}  // namespace hx::twoplayer_names
