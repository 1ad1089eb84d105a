#pragma once
#include "engine/core/scene.hpp"

namespace hx {

// "Missions": the ten achievements and the five timed missions.
void buildMissionsScene(Scene& s);

}  // namespace hx
