// Icons drawn once on the processor into the atlas, then each as one quad.
#include "engine/render/painter.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/icon_raster.hpp"
#include "engine/render/sdl_colour.hpp"

namespace hx {

// Draws an icon either as one quad from a ready picture in the atlas or, when that cannot be had,
// as shapes through iconArt_. The picture is found by a key of icon, size, colour and place within
// the pixel. A missing one is first noted as wanted, and made once the key is also among the
// earlier wanted ones. Making it runs the same iconArt_ on a second painter over a small surface,
// whose inked part is then copied to the atlas. A false from atlasIcon means nothing was drawn, so
// the shapes must follow.
void Painter::icon(IconId which, Vec2 center, float size, Color c) {
  if (!iconArt_ || which.none()) return;
  if (measuring_ || atlasIcon(which, center, size, c)) return;
  iconArt_(*this, which, center, size, c);
}

// The two quarter steps, each 0 to 3, fold into one number from 0 to 15, so no two pairs collide
// there.
std::size_t Painter::IconKeyHash::operator()(const IconKey& k) const noexcept {
  std::size_t h = std::hash<int>{}(k.id);
  h = h * 1000003u ^ std::hash<int>{}(k.size);
  h = h * 1000003u ^ std::hash<Uint32>{}(k.rgba);
  return h * 1000003u ^ std::hash<int>{}(k.fx * 4 + k.fy);
}

bool Painter::atlasIcon(IconId which, Vec2 center, float size, Color c) {
  // Drawn where one texel is one pixel, and blended normally: elsewhere the icon stays shapes.
  if (software_ || !atlas_ || additive_ || scale_ != 1.0f || !(size > 0.0f && size <= 150.0f)) return false;
  const Vec2 p = toPixels(center);
  const float ix = std::floor(p.x), iy = std::floor(p.y);
  const SDL_Color col = toSdl(c);
  // Near-equal icons share a picture: size counts in sixteenths and place in quarters of a pixel.
  // At x 10.6, ix is 10 and the step is 2.
  const IconKey key{which.value, static_cast<int>(std::lround(size * 16.0f)), packRgba(col),
                    static_cast<int>((p.x - ix) * 4.0f), static_cast<int>((p.y - iy) * 4.0f)};
  auto it = icons_.find(key);
  if (it == icons_.end()) {
    iconsWanted_.insert(key);
    // An icon whose size or colour changes every frame stays shapes and takes no room in the
    // atlas.
    if (!iconsWantedBefore_.contains(key)) return false;
    if (!iconRaster_) iconRaster_ = std::make_unique<IconRaster>();
    if (!iconRaster_->painter) return false;
    // The icon about the middle of the surface, its centre as far into its pixel as on screen.
    constexpr int kSide = IconRaster::kSide;
    SDL_Surface* surf = iconRaster_->surface.get();
    SDL_FillRect(surf, nullptr, 0);
    Painter& raster = *iconRaster_->painter;
    CanvasView view;
    view.output = {static_cast<float>(kSide), static_cast<float>(kSide)};
    view.origin = {kSide * 0.5f, kSide * 0.5f};
    raster.setView(view);
    raster.setSurface(surf);
    raster.beginFrame();
    // The middle of the quarter step: step 2 draws at 0.625, so no icon is off by more than an
    // eighth of a pixel each way.
    const float fx = static_cast<float>(key.fx) * 0.25f + 0.125f, fy = static_cast<float>(key.fy) * 0.25f + 0.125f;
    iconArt_(raster, which, {fx, -fy}, size, c);
    raster.flush();
    // The pixels are read straight from the surface below, so SDL's queued drawing has to run
    // first.
    SDL_RenderFlush(iconRaster_->renderer.get());
    // Only the inked part goes up, in straight alpha as the atlas is blended.
    int x0 = kSide, y0 = kSide, x1 = -1, y1 = -1;
    const auto* px = static_cast<const Uint32*>(surf->pixels);
    const int pitch = surf->pitch / 4;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if (px[y * pitch + x] >> 24) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    AtlasIcon made;
    if (x1 >= x0) {
      const int w = x1 - x0 + 1, h = y1 - y0 + 1;
      int cell = 0;
      const auto place = maskCell(std::max(w, h), cell);
      if (!place) return false;
      // Zeroed whole, since upload_ is shared with masks and texts and the cell's rest must be
      // clear.
      upload_.assign(static_cast<std::size_t>(cell) * static_cast<std::size_t>(cell), 0u);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const Uint32 v = px[(y0 + y) * pitch + x0 + x];
          const Uint32 a = v >> 24;
          if (a == 0) continue;
          // Undoes the colour's multiplication by alpha, rounded: 64 at alpha 128 gives 128. The
          // cap keeps a rounding excess out of the next channel.
          auto straight = [a](Uint32 ch) { return std::min<Uint32>(255u, (ch * 255u + a / 2u) / a); };
          upload_[static_cast<std::size_t>(y) * static_cast<std::size_t>(cell) + static_cast<std::size_t>(x)] =
              a << 24 | straight((v >> 16) & 0xFF) << 16 | straight((v >> 8) & 0xFF) << 8 | straight(v & 0xFF);
        }
      if (!uploadCell(*place, cell)) return false;
      made = {PackedRect{place->x, place->y, w, h}, x0 - kSide / 2, y0 - kSide / 2};
    }
    // An icon without ink is kept too, so it is not rasterised again.
    it = icons_.emplace(key, made).first;
  }
  const AtlasIcon& icon = it->second;
  if (icon.where.w <= 0) return true;
  atlasBatch(Blend::Normal);
  const float qx = ix + static_cast<float>(icon.offsetX), qy = iy + static_cast<float>(icon.offsetY);
  const float mx = static_cast<float>(icon.where.x), my = static_cast<float>(icon.where.y);
  // White, because the icon's colour is already in its texels.
  pushAtlasQuad(qx, qy, qx + static_cast<float>(icon.where.w), qy + static_cast<float>(icon.where.h), mx, my,
                mx + static_cast<float>(icon.where.w), my + static_cast<float>(icon.where.h), SDL_Color{255, 255, 255, 255});
  return true;
}

}  // namespace hx
