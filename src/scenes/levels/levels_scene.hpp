#pragma once
#include "engine/core/scene.hpp"

namespace hx {

// "Levels", the level map: the main track of 40 stages in 8 worlds with their bonus-level
// entries, and the dungeon track of 12, under the energy top bar.
void buildLevelsScene(Scene& s);

}  // namespace hx
