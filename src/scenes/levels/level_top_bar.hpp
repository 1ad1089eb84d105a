#pragma once
// The top bar of the level map and the stages: coins, crystals, keys and energy, kept by HPBar.
#include <functional>

#include "engine/core/scene.hpp"

namespace hx {

// `onBadge` answers a tap on a balance's badge, `onEnergy` one on the energy's (empty: nothing).
GameObject& buildLevelTopBar(Scene& s, std::function<void()> onBadge = {}, std::function<void()> onEnergy = {});

}  // namespace hx
