#pragma once
// Quarters of discs and rings as coverage masks, for drawing round shapes as a few textured quads.
#include <SDL.h>

#include <span>
#include <vector>

namespace hx {

// Texels of the quarter of a ring around a pixel corner, `size` x `size`, row by row: texel (i, j)
// is the pixel i + 1/2 right of and j + 1/2 below the centre. Opaque white where that pixel's
// centre lies at `inner` or more and less than `outer` from the centre, clear white elsewhere,
// as a rasteriser samples a shape at pixel centres. A disc's quarter has `inner` 0.
void quarterRingTexels(float inner, float outer, int size, std::vector<Uint32>& out);

// One layer of a composed quarter: the pixels whose centres lie `inner` or more and less than
// `outer` from the centre, in one colour.
struct MaskBand {
  float inner = 0.0f, outer = 0.0f;
  SDL_Color color{};
};

// Bands laid over each other in order, as one quarter of straight-alpha texels (ARGB8888, laid out
// as quarterRingTexels): drawn once, blended, they look as the bands drawn one after another.
void quarterBandsTexels(std::span<const MaskBand> bands, int size, std::vector<Uint32>& out);

}  // namespace hx
