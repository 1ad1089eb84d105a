#pragma once
#include "engine/core/scene.hpp"

namespace hx {

// "Wheel": the fortune wheel with its free, banked and video spins.
void buildWheelScene(Scene& s);

}  // namespace hx
