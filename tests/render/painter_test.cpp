#include <gtest/gtest.h>

#include <SDL.h>

#include "app/app.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/view.hpp"

namespace hx {
namespace {

// The software painter fills shapes as rows of pixels; shapes that share an edge must
// neither overlap (a seam drawn twice shows through translucent colours) nor leave gaps.
struct SoftwareCanvas {
  explicit SoftwareCanvas(bool triangles = false) : painter{renderer.get(), fontPath(), triangles} {
    painter.setSurface(surface.get());
  }
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  Painter painter;

  void clear() {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
  }
  // Red channel of a canvas pixel (origin top-left).
  int red(int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    return static_cast<int>((p >> 16) & 0xFF);
  }
  std::pair<int, int> histogram(int value) {
    int hits = 0, other = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) {
        const int r = red(x, y);
        if (r == value) ++hits;
        else if (r != 0) ++other;
      }
    return {hits, other};
  }
};

TEST(SoftwarePainter, SharedEdgesAreDrawnOnceAndLeaveNoGap) {
  SoftwareCanvas c;
  ASSERT_TRUE(c.renderer);
  c.clear();
  c.painter.setAdditive(true);
  const Color half{0.5f, 0.0f, 0.0f, 1.0f};
  // A square split along a slanted line, and a fan of slices around a point.
  c.painter.fillPolygon({{-300.0f, 100.0f}, {-100.0f, 100.0f}, {-300.0f, 300.0f}}, half);
  c.painter.fillPolygon({{-100.0f, 100.0f}, {-100.0f, 300.0f}, {-300.0f, 300.0f}}, half);
  for (int i = 0; i < 12; ++i) {
    const Vec2 a = rotated({150.0f, 0.0f}, 30.0f * static_cast<float>(i));
    const Vec2 b = rotated({150.0f, 0.0f}, 30.0f * static_cast<float>(i + 1));
    c.painter.fillPolygon({{200.0f, -300.0f}, {200.0f + a.x, -300.0f + a.y}, {200.0f + b.x, -300.0f + b.y}}, half);
  }
  c.painter.setAdditive(false);
  c.painter.flush();
  SDL_RenderPresent(c.renderer.get());
  const auto [hits, other] = c.histogram(128);
  EXPECT_EQ(other, 0) << "a pixel was drawn twice";
  // The square is 200 x 200; the dodecagon's area is 3 r^2.
  EXPECT_NEAR(hits, 200 * 200 + 3 * 150 * 150, 300);
}

TEST(SoftwarePainter, RingsAndRoundedOutlinesMatchTheirArea) {
  SoftwareCanvas c;
  ASSERT_TRUE(c.renderer);
  c.clear();
  c.painter.fillRing({0.0f, 400.0f}, 80.0f, 100.0f, Color{1.0f, 0.0f, 0.0f, 1.0f});
  c.painter.flush();
  SDL_RenderPresent(c.renderer.get());
  const double ring = 3.14159265 * (100.0 * 100.0 - 80.0 * 80.0);
  EXPECT_NEAR(c.histogram(255).first, ring, ring * 0.01);
  c.clear();
  // A rectangle's outline, 10 px wide around 300 x 200: its outer corners round off by half the width.
  c.painter.strokeRoundRect({0.0f, -400.0f}, {150.0f, 100.0f}, 0.0f, 10.0f, Color{1.0f, 0.0f, 0.0f, 1.0f});
  c.painter.flush();
  SDL_RenderPresent(c.renderer.get());
  const double corners = 4.0 * (1.0 - 3.14159265 / 4.0) * 5.0 * 5.0;
  EXPECT_NEAR(c.histogram(255).first, 310 * 210 - 290 * 190 - corners, 4.0);
  EXPECT_EQ(c.red(540, 960 + 400), 0) << "the inside stays empty";
}

// The accelerated path sends rings and rounded outlines as strips: neighbouring quads share
// their sides, so a translucent band is blended once everywhere and has no gap.
TEST(TrianglePainter, StripsCoverTheirBandOnce) {
  struct Case {
    const char* name;
    void (*draw)(Painter&, Color);
    double area;
  };
  const Case cases[] = {
      {"whole ring", [](Painter& p, Color c) { p.fillRing({0.0f, 400.0f}, 80.0f, 100.0f, c); },
       3.14159265 * (100.0 * 100.0 - 80.0 * 80.0)},
      {"quarter ring", [](Painter& p, Color c) { p.fillRing({0.0f, 400.0f}, 80.0f, 100.0f, c, 0.0f, 90.0f); },
       3.14159265 * (100.0 * 100.0 - 80.0 * 80.0) / 4.0},
      {"rounded outline",
       [](Painter& p, Color c) { p.strokeRoundRect({0.0f, -400.0f}, {150.0f, 100.0f}, 30.0f, 10.0f, c); },
       // Outer rounded rect (155 x 105 half, radius 35) minus inner (145 x 95 half, radius 25).
       (310.0 * 210.0 - (4.0 - 3.14159265) * 35.0 * 35.0) - (290.0 * 190.0 - (4.0 - 3.14159265) * 25.0 * 25.0)},
      {"outline with square corners",
       [](Painter& p, Color c) { p.strokeRoundRect({0.0f, 0.0f}, {150.0f, 100.0f}, 0.0f, 10.0f, c); },
       310.0 * 210.0 - 290.0 * 190.0},
  };
  for (const Case& k : cases) {
    SoftwareCanvas c(true);
    ASSERT_TRUE(c.renderer);
    c.clear();
    c.painter.setAdditive(true);
    k.draw(c.painter, Color{0.5f, 0.0f, 0.0f, 1.0f});
    c.painter.setAdditive(false);
    c.painter.flush();
    SDL_RenderPresent(c.renderer.get());
    const auto [hits, other] = c.histogram(128);
    EXPECT_EQ(other, 0) << k.name << ": a pixel was drawn twice";
    EXPECT_NEAR(hits, k.area, k.area * 0.02 + 40.0) << k.name;
  }
}

// A window wider than the column: shapes beyond its edges (rings, the background) still land
// on the window, in rows and in triangles alike.
TEST(Painter, DrawsPastTheColumnInAWideWindow) {
  for (const bool triangles : {false, true}) {
    SCOPED_TRACE(triangles ? "triangles" : "rows");
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    ASSERT_TRUE(renderer);
    Painter painter{renderer.get(), fontPath(), triangles};
    painter.setSurface(surface.get());
    const CanvasView view = fitCanvas({1920.0f, 1080.0f});
    SDL_RenderSetScale(renderer.get(), view.scale, view.scale);
    painter.setView(view);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    painter.fillRoundRect({-1600.0f, 0.0f}, {100.0f, 100.0f}, 0.0f, red);
    painter.fillRing({1600.0f, 0.0f}, 80.0f, 100.0f, red);
    painter.fillRoundRect({0.0f, 0.0f}, {50.0f, 50.0f}, 0.0f, red);
    painter.flush();
    SDL_RenderPresent(renderer.get());
    auto redAt = [&](Vec2 canvas) {
      const Vec2 p = view.toOutput(canvas);
      const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<int>(p.y) * surface->pitch;
      return (reinterpret_cast<const Uint32*>(row)[static_cast<int>(p.x)] >> 16) & 0xFF;
    };
    EXPECT_EQ(redAt({-1600.0f, 0.0f}), 255u) << "left of the column";
    EXPECT_EQ(redAt({1600.0f, 90.0f}), 255u) << "right of the column";
    EXPECT_EQ(redAt({1600.0f, 0.0f}), 0u) << "inside the ring";
    EXPECT_EQ(redAt({0.0f, 0.0f}), 255u) << "the column's centre stays the window's centre";
  }
}

TEST(PainterText, WidthsMatchWhatIsDrawnAndLettersStayWithinTheirBudget) {
  SoftwareCanvas c;
  ASSERT_TRUE(c.painter.hasFont());
  for (const std::string s : {"0", "BEST / SCORE", "Счёт 12", "+10 ENERGY  FOR 100 COINS"})
    for (const float size : {26.0f, 56.0f, 120.0f})
      EXPECT_FLOAT_EQ(c.painter.textWidth(s, size), c.painter.text(s, {}, size, Color{})) << s << " at " << size;
  // A score that changes every frame, a big title, and a few labels that stay.
  for (int frame = 0; frame < 400; ++frame) {
    c.painter.beginFrame();
    c.painter.text(std::to_string(frame * 7919), {}, 120.0f, Color{});
    c.painter.text("HEXORBIT", {0.0f, 500.0f}, 160.0f, Color{});
    if (frame % 3 == 0) c.painter.text("Top up to 60 energy", {0.0f, -500.0f}, 38.0f, Color{});
    ASSERT_LE(c.painter.textBytes(), Painter::kTextBudget + (std::size_t{2} << 20)) << "frame " << frame;
  }
  c.painter.beginFrame();
  EXPECT_GT(c.painter.text("HEXORBIT", {0.0f, 500.0f}, 160.0f, Color{}), 0.0f) << "kept letters still draw";
}

}  // namespace
}  // namespace hx
