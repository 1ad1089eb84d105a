#pragma once
// The twenty ring templates of the runs, four per stage of rising difficulty.
#include <array>

#include "engine/core/scene.hpp"

namespace hx {

// Orbit radius of the hero, in world units; rings are sized around it.
inline constexpr float kOrbitRadius = 1.5f;
// The draw order of a ring's walls among the world sprites.
inline constexpr int kRingWallOrder = 10;

// `pickups` false leaves out the coins and power-ups (level stages carry trophies instead);
// every ring has a "TrophyPoint" inside an opening.
[[nodiscard]] std::array<Prefab, 20> ringTemplates(bool pickups = true);
// The level stages' set: no coins or power-ups, and double walls with room between the bands.
[[nodiscard]] std::array<Prefab, 20> stageRingTemplates();

}  // namespace hx
