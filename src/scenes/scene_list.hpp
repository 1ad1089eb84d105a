#pragma once
#include "engine/core/engine.hpp"

namespace hx {

// Registers every scene of the game: indexes 0 to 10, then the named menus.
void registerScenes(Engine& engine);

// The scene the game opens at launch.
inline constexpr int kFirstScene = 1;

}  // namespace hx
