#pragma once
// Names of the level scenes and of the map's objects, as scripted input and --list call them.
#include <string>
#include <string_view>

namespace hx::levels {

inline constexpr std::string_view kMap = "Levels";
inline constexpr std::string_view kFirstStage = "Level 1";
inline constexpr std::string_view kFirstDungeon = "Dungeon 1";
inline constexpr std::string_view kStagePrefix = "Level ";
inline constexpr std::string_view kDungeonPrefix = "Dungeon ";

namespace names {
inline constexpr std::string_view kMainTab = "Main Track";
inline constexpr std::string_view kDungeonTab = "Dungeon Track";
inline constexpr std::string_view kDungeonHead = "Dungeon Head";
inline constexpr std::string_view kDungeonHint = "Dungeon Hint";
inline constexpr std::string_view kDungeonPrice = "Dungeon Price";

// "Stage 12", "Dungeon 3": the map's stage buttons.
[[nodiscard]] inline std::string stage(bool dungeon, int n) {
  return std::string(dungeon ? "Dungeon " : "Stage ") + std::to_string(n);
}
[[nodiscard]] inline std::string world(int w) { return "World " + std::to_string(w); }
[[nodiscard]] inline std::string dungeonRow(int r) { return "Dungeon Row " + std::to_string(r); }
[[nodiscard]] inline std::string dungeonPath(int r) { return "Dungeon Path " + std::to_string(r); }
// A part of a named thing: of("World 1", "Enter") is "World 1 Enter".
[[nodiscard]] inline std::string of(const std::string& base, std::string_view part) {
  std::string out;
  out.reserve(base.size() + 1 + part.size());
  out.append(base).append(1, ' ').append(part);
  return out;
}
}  // namespace names

}  // namespace hx::levels
