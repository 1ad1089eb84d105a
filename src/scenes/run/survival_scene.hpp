#pragma once
#include "engine/core/scene.hpp"

namespace hx {

// Scene 1: the survival run.
void buildSurvivalScene(Scene& scene);

}  // namespace hx
