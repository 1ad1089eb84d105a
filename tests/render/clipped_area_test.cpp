#include <gtest/gtest.h>

#include <SDL.h>

#include "app/app.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/clipped_area.hpp"
#include "engine/render/painter.hpp"

namespace hx {
namespace {

TEST(ClippedArea, CountsOnlyWhatLiesInsideTheTarget) {
  struct Case {
    const char* name;
    SDL_FPoint a, b, c;
    double area;
  };
  // A 100 x 50 target.
  const Case cases[] = {
      {"inside", {10, 10}, {30, 10}, {10, 30}, 200.0},
      {"outside to the left", {-30, 10}, {-10, 10}, {-30, 30}, 0.0},
      {"outside below", {10, 60}, {30, 60}, {10, 90}, 0.0},
      {"part over the left edge", {-10, 0}, {10, 0}, {10, 20}, 150.0},
      {"over a corner", {90, 40}, {110, 40}, {90, 60}, 100.0},
      {"far larger than the target", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 5000.0},
      {"clockwise as counter-clockwise", {10, 30}, {30, 10}, {10, 10}, 200.0},
      {"degenerate", {10, 10}, {20, 20}, {30, 30}, 0.0},
  };
  for (const Case& k : cases) EXPECT_NEAR(clippedArea(k.a, k.b, k.c, 100.0f, 50.0f), k.area, 1e-3) << k.name;
}

// The painter's counters say what the rasteriser shaded: a backdrop far larger than the window
// counts one screen, and the parts of shapes past the window's edge count nothing.
TEST(ClippedArea, PainterCountsScreensInsideTheWindow) {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  ASSERT_TRUE(renderer);
  constexpr double kScreen = static_cast<double>(kCanvasWidth) * kCanvasHeight;
  for (const bool triangles : {true, false}) {
    Painter painter{renderer.get(), "", triangles};
    painter.setSurface(surface.get());
    painter.beginFrame();
    painter.fillPolygon({{-3000.0f, -3000.0f}, {3000.0f, -3000.0f}, {3000.0f, 3000.0f}, {-3000.0f, 3000.0f}},
                        Color{0.1f, 0.2f, 0.3f, 1.0f});
    // Half of a translucent 200 x 200 square lies past the right edge.
    const float x = kCanvasWidth * 0.5f;
    painter.fillPolygon({{x - 100.0f, -100.0f}, {x + 100.0f, -100.0f}, {x + 100.0f, 100.0f}, {x - 100.0f, 100.0f}},
                        Color{1.0f, 1.0f, 1.0f, 0.5f});
    painter.flush();
    const Painter::Stats& s = painter.stats();
    EXPECT_NEAR(s.opaquePixels / kScreen, 1.0, 0.002) << (triangles ? "triangles" : "rows");
    EXPECT_NEAR(s.blendedPixels, 100.0 * 200.0, 300.0) << (triangles ? "triangles" : "rows");
    EXPECT_EQ(s.texturedPixels, 0.0);
    if (triangles) {
      EXPECT_EQ(s.triangles, 4);
    }
  }
}

}  // namespace
}  // namespace hx
