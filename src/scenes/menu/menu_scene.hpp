#pragma once
#include "engine/core/scene.hpp"

namespace hx {

// "Menu": balances, the pulsing play button, the best run, the energy shop and the entries
// into the rest of the game.
void buildMenuScene(Scene& s);

}  // namespace hx
