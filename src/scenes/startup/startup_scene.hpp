#pragma once
#include "engine/core/scene.hpp"

namespace hx {

// Scene 0: the title and a loading animation for six seconds, then a menu. Creates the screen
// manager that lives from here to the end.
void buildStartupScene(Scene& s);

}  // namespace hx
