#pragma once
// What the pickups look like and how they touch: coins worth 1 to 4 and the three power-ups.
// Sizes are in the ring's unscaled frame; a pickup meets the hero when the ring is about 1.4.
#include <vector>

#include "engine/core/scene.hpp"

namespace hx {

// Power-up pickups, in the order the ring placer rolls them: armour, shrink, slow time.
[[nodiscard]] std::vector<Prefab> powerUpPickups();

// Turns `o` into a coin of `value` (1 to 4): tag, contact shape and look.
void makeCoin(GameObject& o, int value);

}  // namespace hx
