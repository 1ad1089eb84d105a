#pragma once
// Scene 2, the two-player run.
#include "engine/core/scene.hpp"

namespace hx {

void buildTwoPlayerScene(Scene& s);

}  // namespace hx
