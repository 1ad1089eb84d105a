// The atlas: one texture for letters, masks and icons, its places and uploads.
#include "engine/render/painter.hpp"

#include <optional>

namespace hx {

// One texture for all letters: texts that follow each other go to the renderer in one call, and
// their memory is the atlas's whatever the texts. Shapes stay untextured: sampling costs a
// software rasteriser (llvmpipe) far more per pixel than a plain colour.
// Without it (no texture that size), texts fall back to a texture each.
void Painter::makeAtlas() {
  atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasWidth, kAtlasHeight);
  if (!atlas_) return;
  SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeNearest);
  atlasBytes_ = static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight * 4u;
}

void Painter::resetAtlas() {
  // Batches not yet sent still point at the old places.
  if (batchTextured_) flush();
  atlasTexts_.clear();
  textSizes_.clear();
  masks_.clear();
  composed_.clear();
  icons_.clear();
  maskTexels_ = 0;
  white_.reset();
  packer_.reset();
}

bool Painter::whiteTexel() {
  if (white_) return true;
  if (!atlas_) return false;
  auto place = packer_.place(3, 3);
  if (!place) return false;
  const Uint32 texels[9] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
  const SDL_Rect r{place->x, place->y, 3, 3};
  if (SDL_UpdateTexture(atlas_, &r, texels, 3 * 4) != 0) return false;
  white_ = *place;
  return true;
}

std::optional<PackedRect> Painter::maskCell(int size, int& cell) {
  // At least one clear texel right of and below the quarter keeps its neighbours out of its
  // filtering, and cells come in a few sizes, so a mask made again fits where another was. Masks
  // take at most half the atlas and never empty it: the letters come first.
  constexpr int kCells[] = {16, 24, 32, 40, 48, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 400};
  cell = 0;
  for (const int c : kCells)
    if (c >= size + 1) {
      cell = c;
      break;
    }
  if (cell == 0) return std::nullopt;
  const std::size_t area = static_cast<std::size_t>(cell) * static_cast<std::size_t>(cell);
  if (maskTexels_ + area > static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight / 2) return std::nullopt;
  return packer_.place(cell, cell);
}

bool Painter::uploadCell(const PackedRect& place, int cell) {
  const SDL_Rect r{place.x, place.y, cell, cell};
  if (SDL_UpdateTexture(atlas_, &r, upload_.data(), cell * 4) != 0) return false;
  maskTexels_ += static_cast<std::size_t>(cell) * static_cast<std::size_t>(cell);
  return true;
}

void Painter::pushAtlasQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                            SDL_Color col) {
  if (!(x1 > x0 && y1 > y0)) return;
  const float k = 1.0f / scale_;
  u0 /= kAtlasWidth;
  u1 /= kAtlasWidth;
  v0 /= kAtlasHeight;
  v1 /= kAtlasHeight;
  const SDL_Vertex a{{x0 * k, y0 * k}, col, {u0, v0}}, b{{x1 * k, y0 * k}, col, {u1, v0}};
  const SDL_Vertex d{{x1 * k, y1 * k}, col, {u1, v1}}, e{{x0 * k, y1 * k}, col, {u0, v1}};
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

}  // namespace hx
