#include "scenes/levels/stage_table.hpp"

#include "scenes/levels/level_names.hpp"

#include <algorithm>
#include <array>

namespace hx::levels {
namespace {

StageRow mainRow(int n) {
  StageRow r;
  r.track = Track::Main;
  r.number = n;
  const int w = (n - 1) / 5 + 1;
  const int k = (n - 1) % 5 + 1;
  // World 1 is group 1 only; worlds 2 to 5 each open the next group, worlds 6 to 8 speed up.
  for (int g = 2; g <= 5; ++g) r.groups[g - 1] = w >= g;
  // Past about 0.9 rings a second two rings can come closer than a hero turns between
  // their openings, so the rate climbs gently and the groups carry the difficulty.
  if (w == 1)
    r.spawnRate = 0.75f + 0.025f * static_cast<float>(k - 1);
  else
    r.spawnRate = 0.78f + 0.02f * static_cast<float>(w - 2) + 0.01f * static_cast<float>(k - 1);
  r.st1 = 5 + 2 * (w - 1) + (k - 1);
  r.st2 = 2 * r.st1;
  r.st3 = 3 * r.st1;
  r.boss = k == 5;
  r.kubokChance = 10 + 2 * w + (r.boss ? 10 : 0);
  r.gateRoller = w >= 3 ? (w + 1) / 2 : 0;
  return r;
}

StageRow dungeonRow(int n) {
  // A dungeon stage plays as the main stage of the same number with one more group open,
  // a faster spawner and higher thresholds.
  StageRow r = mainRow(n);
  r.track = Track::Dungeon;
  const int open = std::min(5, 2 + (n - 1) / 3);
  for (int g = 1; g <= 5; ++g) r.groups[g - 1] = g <= open;
  r.spawnRate += 0.05f;
  r.st1 += 2;
  r.st2 = 2 * r.st1;
  r.st3 = 3 * r.st1;
  r.boss = false;
  r.kubokChance = 20 + n;
  r.gateRoller = 0;
  return r;
}

template <int N, class F>
std::array<StageRow, N> build(F row) {
  std::array<StageRow, N> out;
  for (int i = 0; i < N; ++i) out[static_cast<std::size_t>(i)] = row(i + 1);
  return out;
}

const std::array<StageRow, kMainStages>& mainRows() {
  static const auto rows = build<kMainStages>(mainRow);
  return rows;
}
const std::array<StageRow, kDungeonStages>& dungeonRows() {
  static const auto rows = build<kDungeonStages>(dungeonRow);
  return rows;
}

}  // namespace

std::span<const StageRow> mainTrack() { return mainRows(); }
std::span<const StageRow> dungeonTrack() { return dungeonRows(); }

const StageRow* stageRow(Track track, int number) {
  const auto rows = track == Track::Main ? mainTrack() : dungeonTrack();
  if (number < 1 || number > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(number - 1)];
}

std::string sceneName(Track track, int number) {
  return std::string(track == Track::Main ? kStagePrefix : kDungeonPrefix) + std::to_string(number);
}

std::string nextSceneName(const StageRow& row) {
  if (!stageRow(row.track, row.number + 1)) return {};
  return sceneName(row.track, row.number + 1);
}

BossPay bossPay(int world) {
  const int w = std::clamp(world, 1, kWorlds);
  return {10 + 5 * w, 5, 2 + w, 5 + 2 * w, 100 * w};
}

int bonusTarget(int world) {
  static constexpr std::array<int, kWorlds> kTargets{20, 30, 40, 50, 0, 70, 80, 100};
  return kTargets[static_cast<std::size_t>(std::clamp(world, 1, kWorlds) - 1)];
}

}  // namespace hx::levels
