#pragma once
#include "engine/core/scene.hpp"

namespace hx {

// "Menu 1": the menu a new player sees while the tutorial is pending.
void buildTutorialMenuScene(Scene& s);

}  // namespace hx
