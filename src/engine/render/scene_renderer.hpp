#pragma once
// Draws the engine's scenes: world sprites under the camera, then the canvas widgets.
#include "engine/render/painter.hpp"

namespace hx {

class Engine;

// World sprites of negative order are the backdrop, under every halo.
void drawScenes(Engine& engine, Painter& painter);

}  // namespace hx
