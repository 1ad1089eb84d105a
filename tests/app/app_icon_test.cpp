// The program's icon as the desktop and the web app take it: a tile with clear corners, and a
// maskable one whose background reaches every edge while its art stays inside the safe circle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/icon_cli.hpp"

namespace hx {
namespace {

struct Pixel {
  std::uint8_t r, g, b, a;
};

Pixel at(SDL_Surface& s, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch;
  const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
  Pixel p{};
  SDL_GetRGBA(v, s.format, &p.r, &p.g, &p.b, &p.a);
  return p;
}

TEST(AppIcon, TileHasClearCornersAndAnOpaqueMiddle) {
  for (const int size : {16, 64, 512}) {
    const SurfacePtr icon = renderAppIcon(size, IconShape::Tile);
    ASSERT_TRUE(icon) << SDL_GetError();
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_EQ(at(*icon, x, y).a, 0) << size << " corner " << x << "," << y;
    EXPECT_EQ(at(*icon, size / 2, size / 2).a, 255) << size;
  }
}

TEST(AppIcon, MaskableFillsEveryEdgeAndKeepsItsArtInTheSafeCircle) {
  const int size = 192;
  const SurfacePtr icon = renderAppIcon(size, IconShape::Maskable);
  ASSERT_TRUE(icon);
  const Pixel background = at(*icon, 0, 0);
  int art = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Pixel p = at(*icon, x, y);
      ASSERT_EQ(p.a, 255) << x << "," << y;
      const float dx = static_cast<float>(x) + 0.5f - size * 0.5f, dy = static_cast<float>(y) + 0.5f - size * 0.5f;
      const bool outside = std::hypot(dx, dy) > size * 0.4f;
      const bool plain = p.r == background.r && p.g == background.g && p.b == background.b;
      if (outside) {
        EXPECT_TRUE(plain) << "art outside the safe circle at " << x << "," << y;
      }
      if (!plain) ++art;
    }
  EXPECT_GT(art, size * size / 4) << "the art is there";
}

}  // namespace
}  // namespace hx
