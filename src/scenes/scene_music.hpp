#pragma once
// Every scene's music player: one of the ten tracks, drawn when the scene opens.
#include "engine/core/scene.hpp"

namespace hx {

void addSceneMusic(Scene& s);

}  // namespace hx
