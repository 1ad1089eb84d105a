#pragma once
// Names of the level stage scenes that the menus open by name.
#include <string_view>

namespace hx::levels {

inline constexpr std::string_view kMap = "Levels";
inline constexpr std::string_view kFirstStage = "Level 1";
inline constexpr std::string_view kFirstDungeon = "Dungeon 1";

}  // namespace hx::levels
