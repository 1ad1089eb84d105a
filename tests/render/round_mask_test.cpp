#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/app.hpp"
#include "app/sdl_handles.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/round_mask.hpp"

namespace hx {
namespace {

TEST(RoundMask, QuarterCoversThePixelCentresBetweenItsRadii) {
  std::vector<Uint32> t;
  quarterRingTexels(3.0f, 5.0f, 6, t);
  ASSERT_EQ(t.size(), 36u);
  auto inked = [&](int i, int j) { return (t[static_cast<std::size_t>(j * 6 + i)] >> 24) == 0xFF; };
  EXPECT_FALSE(inked(0, 0)) << "the middle of a ring is clear";
  EXPECT_TRUE(inked(3, 0)) << "3.5 from the centre";
  EXPECT_FALSE(inked(5, 0)) << "5.5 lies outside";
  EXPECT_TRUE(inked(2, 2)) << "2.5 * sqrt 2 = 3.54";
  EXPECT_FALSE(inked(4, 4)) << "4.5 * sqrt 2 = 6.4";
  quarterRingTexels(0.0f, 2.0f, 2, t);
  EXPECT_EQ(t, (std::vector<Uint32>{~0u, ~0u, ~0u, 0x00FFFFFFu})) << "a disc's quarter: 1.58 from the centre is in";
}

TEST(RoundMask, BandsComposeAsTheyBlendOneAfterAnother) {
  // A half-clear red fill under an opaque white band from 1 to 2.
  const MaskBand bands[] = {{0.0f, 3.0f, SDL_Color{255, 0, 0, 128}}, {1.0f, 2.0f, SDL_Color{255, 255, 255, 255}}};
  std::vector<Uint32> t;
  quarterBandsTexels(bands, 4, t);
  ASSERT_EQ(t.size(), 16u);
  EXPECT_EQ(t[0], 0x80FF0000u) << "0.7 from the centre: the fill alone";
  EXPECT_EQ(t[1], 0xFFFFFFFFu) << "1.58: the band covers the fill";
  EXPECT_EQ(t[2], 0x80FF0000u) << "2.55: the fill again";
  EXPECT_EQ(t[3], 0u) << "3.5: clear";
  // Two half-clear layers: alpha 1 - (1 - a)^2, colour weighted towards the upper one.
  const MaskBand halves[] = {{0.0f, 2.0f, SDL_Color{255, 0, 0, 128}}, {0.0f, 2.0f, SDL_Color{0, 0, 255, 128}}};
  quarterBandsTexels(halves, 1, t);
  const Uint32 a = t[0] >> 24, r = (t[0] >> 16) & 0xFF, b = t[0] & 0xFF;
  EXPECT_NEAR(a, 192, 1);
  EXPECT_NEAR(r, 85, 1);
  EXPECT_NEAR(b, 170, 1);
}

// With triangles the painter draws round shapes from masks once they are drawn alike two frames
// running: then they must still cover their area, blended once, with nothing in a ring's middle.
// (The software renderer stands in for a GPU here.)
struct TriangleCanvas {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  Painter painter{renderer.get(), fontPath(), true};

  int red(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return static_cast<int>((reinterpret_cast<const Uint32*>(row)[x] >> 16) & 0xFF);
  }
  void frame(void (*draw)(Painter&, Color)) {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    painter.beginFrame();
    painter.setAdditive(true);
    draw(painter, Color{0.5f, 0.0f, 0.0f, 1.0f});
    painter.setAdditive(false);
    painter.flush();
    SDL_RenderPresent(renderer.get());
  }
  // Normal blending over a colour, as the scenes draw their widgets.
  void frameOver(void (*draw)(Painter&)) {
    SDL_SetRenderDrawColor(renderer.get(), 40, 60, 80, 255);
    SDL_RenderClear(renderer.get());
    painter.beginFrame();
    draw(painter);
    painter.flush();
    SDL_RenderPresent(renderer.get());
  }
  // The largest difference of a channel at one pixel.
  int diff(const TriangleCanvas& o, int x, int y) const {
    const Uint32 a = pixel(x, y), b = o.pixel(x, y);
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
      d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return d;
  }
  // Pixels more than 3 apart in some channel, and the largest difference.
  int differing(const TriangleCanvas& o, int& worst) const {
    int off = 0;
    worst = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) {
        const int d = diff(o, x, y);
        off += d > 3;
        worst = std::max(worst, d);
      }
    return off;
  }
  Uint32 pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
  }
};

TEST(RoundMask, MaskedShapesCoverTheirAreaOnce) {
  constexpr double kPi = 3.14159265358979;
  struct Case {
    const char* name;
    void (*draw)(Painter&, Color);
    double area;
    Vec2 empty;  // canvas point left clear, e.g. a ring's middle
  };
  const Case cases[] = {
      {"disc", [](Painter& p, Color c) { p.fillCircle({100.0f, 300.0f}, 75.0f, c); }, kPi * 75 * 75, {200.0f, 300.0f}},
      {"thin ring", [](Painter& p, Color c) { p.fillRing({-200.0f, 0.0f}, 75.0f, 79.0f, c); },
       kPi * (79.0 * 79 - 75 * 75), {-200.0f, 0.0f}},
      {"thick ring", [](Painter& p, Color c) { p.fillRing({-200.0f, 0.0f}, 10.0f, 30.0f, c); },
       kPi * (30.0 * 30 - 10 * 10), {-200.0f, 0.0f}},
      {"rounded fill", [](Painter& p, Color c) { p.fillRoundRect({0.0f, -300.0f}, {150.0f, 40.0f}, 28.0f, c); },
       300.0 * 80 - (4 - kPi) * 28 * 28, {0.0f, -250.0f}},
      {"rounded outline",
       [](Painter& p, Color c) { p.strokeRoundRect({0.0f, -600.0f}, {150.0f, 60.0f}, 28.0f, 14.0f, c); },
       (314.0 * 134 - (4 - kPi) * 35 * 35) - (286.0 * 106 - (4 - kPi) * 21 * 21), {0.0f, -600.0f}},
  };
  for (const Case& k : cases) {
    TriangleCanvas c;
    ASSERT_TRUE(c.renderer);
    c.frame(k.draw);
    const double before = c.painter.stats().texturedPixels;
    c.frame(k.draw);
    EXPECT_GT(c.painter.stats().texturedPixels, before) << k.name << ": drawn from a mask the second time";
    int hits = 0, twice = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) {
        const int r = c.red(x, y);
        hits += r == 128;
        twice += r != 0 && r != 128;
      }
    EXPECT_EQ(twice, 0) << k.name << ": a pixel was drawn twice";
    // The software renderer maps texels to pixels a little less exactly than a GPU; a lost or a
    // doubled quarter is a quarter of the area.
    EXPECT_NEAR(hits, k.area, k.area * 0.08 + 20.0) << k.name;
    EXPECT_EQ(c.red(static_cast<int>(k.empty.x) + kCanvasWidth / 2, kCanvasHeight / 2 - static_cast<int>(k.empty.y)), 0)
        << k.name;
  }
}

// Halo, fill and border composed into one pass must look as the three drawn one after another.
TEST(RoundMask, ComposedOutlinesLookAsTheirLayers) {
  static const Painter::OutlineLayer layers[] = {{14.0f, Color{0.2f, 0.9f, 1.0f, 0.3f}},
                                                 {0.0f, Color{0.1f, 0.1f, 0.3f, 0.8f}},
                                                 {4.0f, Color{0.2f, 0.9f, 1.0f, 1.0f}}};
  static const Painter::OutlineLayer pill[] = {{0.0f, Color{0.1f, 0.1f, 0.3f, 0.0f}},
                                               {8.0f, Color{0.5f, 0.3f, 1.0f, 0.1f}},
                                               {2.0f, Color{0.5f, 0.3f, 1.0f, 0.6f}}};
  struct Case {
    const char* name;
    void (*composed)(Painter&);
    void (*layered)(Painter&);
  };
  const Case cases[] = {
      {"rounded rectangle", [](Painter& p) { p.outlinedRoundRect({20.0f, -300.0f}, {200.0f, 60.0f}, 28.0f, layers); },
       [](Painter& p) {
         p.strokeRoundRect({20.0f, -300.0f}, {200.0f, 60.0f}, 28.0f, 14.0f, layers[0].color);
         p.fillRoundRect({20.0f, -300.0f}, {200.0f, 60.0f}, 28.0f, layers[1].color);
         p.strokeRoundRect({20.0f, -300.0f}, {200.0f, 60.0f}, 28.0f, 4.0f, layers[2].color);
       }},
      {"large panel", [](Painter& p) { p.outlinedRoundRect({0.0f, 200.0f}, {400.0f, 300.0f}, 28.0f, layers); },
       [](Painter& p) {
         p.strokeRoundRect({0.0f, 200.0f}, {400.0f, 300.0f}, 28.0f, 14.0f, layers[0].color);
         p.fillRoundRect({0.0f, 200.0f}, {400.0f, 300.0f}, 28.0f, layers[1].color);
         p.strokeRoundRect({0.0f, 200.0f}, {400.0f, 300.0f}, 28.0f, 4.0f, layers[2].color);
       }},
      // Small enough that the layered rings are whole quarters too, not bands, which the
      // software renderer maps less exactly.
      {"disc", [](Painter& p) { p.outlinedDisc({-200.0f, -600.0f}, 30.0f, layers); },
       [](Painter& p) {
         p.fillRing({-200.0f, -600.0f}, 23.0f, 37.0f, layers[0].color);
         p.fillCircle({-200.0f, -600.0f}, 30.0f, layers[1].color);
         p.fillRing({-200.0f, -600.0f}, 28.0f, 32.0f, layers[2].color);
       }},
      // No fill: the parts reach in only to the innermost band, and the middle must stay as clear
      // as drawn in layers. (Corners large enough to be cut too come out alike on a GPU, but the
      // software renderer maps their slanted triangles a pixel apart.)
      {"outline of a pill", [](Painter& p) { p.outlinedRoundRect({0.0f, 600.0f}, {300.0f, 50.0f}, 50.0f, pill); },
       [](Painter& p) {
         p.strokeRoundRect({0.0f, 600.0f}, {300.0f, 50.0f}, 50.0f, 8.0f, pill[1].color);
         p.strokeRoundRect({0.0f, 600.0f}, {300.0f, 50.0f}, 50.0f, 2.0f, pill[2].color);
       }},
  };
  for (const Case& k : cases) {
    TriangleCanvas composed, layered;
    ASSERT_TRUE(composed.renderer && layered.renderer);
    for (int f = 0; f < 2; ++f) {
      composed.frameOver(k.composed);
      layered.frameOver(k.layered);
    }
    EXPECT_LT(composed.painter.stats().vertices, layered.painter.stats().vertices) << k.name << ": composed";
    int worst = 0;
    const int off = composed.differing(layered, worst);
    // Edge pixels may land a texel apart where the software renderer maps quads less exactly than a GPU.
    EXPECT_LT(off, 400) << k.name << ": pixels that differ (worst by " << worst << ")";
  }
}

// An icon drawn alike two frames running comes from the atlas as one quad, drawn on the
// processor: it must look as its shapes drawn on the GPU, translucent parts included.
TEST(RoundMask, IconsFromTheAtlasLookAsTheirShapes) {
  static const auto art = [](Painter& p, IconId, Vec2 c, float size, Color col) {
    // Straight-sided shapes: the software renderer, standing in for a GPU, draws them exactly.
    p.fillPolygon({{c.x - size * 0.45f, c.y}, {c.x - size * 0.2f, c.y - size * 0.4f}, {c.x + size * 0.2f, c.y - size * 0.4f},
                   {c.x + size * 0.45f, c.y}, {c.x + size * 0.2f, c.y + size * 0.4f}, {c.x - size * 0.2f, c.y + size * 0.4f}},
                  col);
    p.fillPolygon({{c.x - size * 0.2f, c.y - size * 0.2f}, {c.x + size * 0.25f, c.y}, {c.x - size * 0.2f, c.y + size * 0.2f}},
                  Color{1.0f, 1.0f, 1.0f, 0.5f * col.a});
  };
  TriangleCanvas cached, shapes;
  ASSERT_TRUE(cached.renderer && shapes.renderer);
  cached.painter.setIconArt(art);
  long long before = 0;
  for (int f = 0; f < 2; ++f) {
    before = cached.painter.stats().vertices;
    cached.frameOver([](Painter& p) { p.icon(IconId{1}, {100.3f, -200.6f}, 96.0f, Color{0.9f, 0.6f, 0.1f, 0.8f}); });
    shapes.frameOver([](Painter& p) { art(p, IconId{1}, {100.3f, -200.6f}, 96.0f, Color{0.9f, 0.6f, 0.1f, 0.8f}); });
  }
  EXPECT_EQ(cached.painter.stats().vertices - before, 6) << "one quad";
  int worst = 0;
  const int off = cached.differing(shapes, worst);
  // Slanted edges step a pixel apart where the software renderer's triangles and the rows the
  // icon is drawn in disagree; inside, the colours must agree, translucent ones included.
  EXPECT_LT(off, 250) << "pixels that differ (worst by " << worst << ")";
  EXPECT_LE(cached.diff(shapes, 640, 1160), 2) << "in the translucent triangle";
  EXPECT_LE(cached.diff(shapes, 605, 1160), 2) << "in the shape under it";
}

// A ring that grows a little each frame never settles: it must neither fill the atlas nor stop
// being drawn, however long it grows.
TEST(RoundMask, AShapeThatKeepsChangingNeverEmptiesTheAtlas) {
  TriangleCanvas c;
  ASSERT_TRUE(c.renderer);
  static int frame = 0;
  for (frame = 0; frame < 600; ++frame)
    c.frame([](Painter& p, Color col) {
      const float r = 20.0f + static_cast<float>(frame) / 24.0f;
      p.fillRing({0.0f, 0.0f}, r, r + 6.0f, col);
    });
  EXPECT_EQ(c.painter.stats().atlasResets, 0);
  EXPECT_EQ(c.red(kCanvasWidth / 2 + 20 + 600 / 24 + 3, kCanvasHeight / 2), 128) << "still drawn";
}

}  // namespace
}  // namespace hx
