#pragma once
// The top bar of the level map and the stages: coins, crystals, keys and energy, kept by HPBar.
#include <functional>

#include "engine/core/scene.hpp"

namespace hx {

// With `shops`, a balance's badge opens where that balance is spent, as in the menu (coins and
// keys the shop, crystals the heroes); without, the badges are plain. `onEnergy` answers a tap
// on the energy's badge (empty: a plain badge too).
GameObject& buildLevelTopBar(Scene& s, bool shops = false, std::function<void()> onEnergy = {});

}  // namespace hx
