#pragma once
// Bonus-level gates as the runs show them: a spinning portal on the hero's orbit.
#include "engine/core/scene.hpp"

namespace hx {

// A hidden gate of `world` at `degrees` on the orbit; the caller adds the gate component.
GameObject& makeGateObject(Scene& s, int world, float degrees);
// Where a run's gate waits: across the orbit from where the hero starts, so it takes a turn.
[[nodiscard]] float gateDegrees(Vec2 heroStart);

// Trophy pickups of level stages (collision tag "kubok").
[[nodiscard]] Prefab trophyPrefab();

}  // namespace hx
