#pragma once
#include "engine/core/scene.hpp"

namespace hx {

// "Levels": the way into the level stages until the level map is built. Carries the energy
// top bar and one energy-priced and one key-priced start.
void buildLevelsScene(Scene& s);

}  // namespace hx
