#pragma once
// The twenty ring templates of the runs, four per stage of rising difficulty.
#include <array>

#include "engine/core/scene.hpp"

namespace hx {

// Orbit radius of the hero, in world units; rings are sized around it.
inline constexpr float kOrbitRadius = 1.5f;

[[nodiscard]] std::array<Prefab, 20> ringTemplates();

}  // namespace hx
