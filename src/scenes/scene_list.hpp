#pragma once
#include "engine/core/engine.hpp"

namespace hx {

// Registers every scene of the game: indexes 0 to 10, then the named menus and level screens.
void registerScenes(Engine& engine);

// The scene the game opens at launch: the start-up scene.
inline constexpr int kFirstScene = 0;

}  // namespace hx
