#pragma once
// Draws the engine's scenes: world sprites under the camera, then the canvas widgets.
#include <functional>

#include "engine/render/painter.hpp"

namespace hx {

class Engine;

// World sprites of negative order are the backdrop, under every halo. `afterBackdrop`, when
// given, runs once the backdrop has gone to the renderer (with nothing before it, right away).
void drawScenes(Engine& engine, Painter& painter, const std::function<void()>& afterBackdrop = {});

}  // namespace hx
