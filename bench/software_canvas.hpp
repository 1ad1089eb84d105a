#pragma once
// The 1080 x 1920 software canvas that headless screenshots draw into, for frame benchmarks.
#include <SDL.h>

#include "app/app.hpp"
#include "app/sdl_handles.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/scene_renderer.hpp"

namespace hx::bench {

struct SoftwareCanvas {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  Painter painter{renderer.get(), fontPath()};

  SoftwareCanvas() { painter.setSurface(surface.get()); }

  // Clears to the game's night colour and draws every open scene.
  void draw(Engine& e) {
    SDL_SetRenderDrawColor(renderer.get(), 7, 5, 26, 255);
    SDL_RenderClear(renderer.get());
    drawScenes(e, painter);
    SDL_RenderPresent(renderer.get());
  }
};

}  // namespace hx::bench
