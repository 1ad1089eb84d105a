#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace hx {

// The energy shop window of the main menu, hidden until opened: energy for a video or for
// 100 coins (up to 60), coins or crystals for a video. Returns the window to show.
ObjectRef buildEnergyShop(Scene& s);

}  // namespace hx
