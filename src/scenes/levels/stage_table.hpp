#pragma once
// The one table of level stages: the main track's 40 stages in 8 worlds of 5 and the dungeon's
// 12, as a difficulty curve. The stage scenes are built from it.
#include <span>
#include <string>

namespace hx::levels {

enum class Track { Main, Dungeon };

struct StageRow {
  Track track = Track::Main;
  int number = 1;
  int st1 = 0, st2 = 0, st3 = 0;
  // Ring groups 1 to 5 the stage's spawner may use.
  bool groups[5] = {true, false, false, false, false};
  float spawnRate = 1.0f;
  // Chance in percent that a ring carries a trophy.
  int kubokChance = 0;
  // The last stage of a main-track world: paid by the boss result.
  bool boss = false;
  // Which gate roller the stage carries: 0 none, 2 for worlds 3-4, 3 for 5-6, 4 for 7-8.
  int gateRoller = 0;

  [[nodiscard]] int world() const noexcept { return (number - 1) / 5 + 1; }
};

inline constexpr int kMainStages = 40;
inline constexpr int kDungeonStages = 12;
inline constexpr int kWorlds = 8;

[[nodiscard]] std::span<const StageRow> mainTrack();
[[nodiscard]] std::span<const StageRow> dungeonTrack();
// The row of a stage, or nullptr outside the table.
[[nodiscard]] const StageRow* stageRow(Track track, int number);

// "Level N" and "Dungeon N"; the next stage's name, empty after the last one.
[[nodiscard]] std::string sceneName(Track track, int number);
[[nodiscard]] std::string nextSceneName(const StageRow& row);

// Boss results: energy, cap raise and crystals for three stars, energy for two, fixed coins.
struct BossPay {
  int star3energy = 0;
  int star3MAXenergy = 0;
  int star3almaz = 0;
  int star2energy = 0;
  int multiplGold = 0;
};
[[nodiscard]] BossPay bossPay(int world);

// Bonus-level targets of worlds 1 to 8 (world 5 draws its own, 100 to 149).
[[nodiscard]] int bonusTarget(int world);

}  // namespace hx::levels
