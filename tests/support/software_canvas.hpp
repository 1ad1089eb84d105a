#pragma once
// A canvas-sized software surface with its renderer and painter, for tests that look at the
// pixels a frame draws.
#include <SDL.h>

#include <string>

#include "app/sdl_handles.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"

namespace hx::test {

struct SoftwareCanvas {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  Painter painter{renderer.get(), std::string{}};

  SoftwareCanvas() { painter.setSurface(surface.get()); }
  void clear() {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
  }
  // The pixel at (x, y) from the top-left corner, with what is queued drawn first.
  [[nodiscard]] Uint32 pixel(int x, int y) {
    SDL_RenderFlush(renderer.get());
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
  }
};

}  // namespace hx::test
