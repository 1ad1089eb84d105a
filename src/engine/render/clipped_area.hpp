#pragma once
// How much of a triangle lies inside the target: the pixels a rasteriser actually shades.
#include <SDL.h>

namespace hx {

// Area of the triangle (a, b, c) inside the rectangle [0, width] x [0, height].
[[nodiscard]] double clippedArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float width, float height) noexcept;

}  // namespace hx
