#pragma once
// Where the painter draws icons for the atlas: a software painter over a small surface of its own.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/painter.hpp"
#include "engine/render/sdl_colour.hpp"

namespace hx {

struct Painter::IconRaster {
  static constexpr int kSide = 256;
  OwnedSurface surface{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{
      surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, [](SDL_Renderer* r) {
        if (r) SDL_DestroyRenderer(r);
      }};
  std::unique_ptr<Painter> painter = renderer ? std::make_unique<Painter>(renderer.get(), std::string{}) : nullptr;
};

}  // namespace hx
