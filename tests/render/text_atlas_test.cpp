#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/sdl_handles.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/skyline_packer.hpp"

namespace hx {
namespace {

bool overlap(const PackedRect& a, const PackedRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(SkylinePacker, PlacesWithoutOverlapUntilFullAndAgainAfterReset) {
  SkylinePacker p(64, 32);
  std::vector<PackedRect> placed;
  // Heights that share shelves and heights that open new ones, until nothing fits.
  for (int i = 0; i < 40; ++i)
    if (auto r = p.place(10 + i % 3, i % 2 ? 7 : 12)) placed.push_back(*r);
  ASSERT_GT(placed.size(), 4u);
  ASSERT_LT(placed.size(), 40u) << "more area handed out than there is";
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const PackedRect& a = placed[i];
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 64 && a.y + a.h <= 32) << i;
    for (std::size_t j = 0; j < i; ++j) {
      const PackedRect& b = placed[j];
      EXPECT_FALSE(overlap(a, b)) << i << " overlaps " << j;
    }
  }
  EXPECT_FALSE(p.place(65, 1)) << "wider than the area";
  EXPECT_FALSE(p.place(1, 33)) << "taller than the area";
  p.reset();
  EXPECT_TRUE(p.place(64, 32)) << "a reset frees everything";
}

// Letters and masks of many heights must fill the atlas closely: space lost between them empties
// it, masks and all, sooner.
TEST(SkylinePacker, FillsMostOfTheAreaWithMixedHeights) {
  SkylinePacker p(512, 256);
  std::mt19937 random(7);
  std::vector<PackedRect> placed;
  long placedArea = 0;
  int misses = 0;
  while (misses < 20) {
    const int w = std::uniform_int_distribution<int>(16, 160)(random);
    const int h = std::uniform_int_distribution<int>(12, 112)(random);
    if (auto r = p.place(w, h)) {
      for (const PackedRect& b : placed)
        ASSERT_FALSE(overlap(*r, b));
      ASSERT_TRUE(r->x >= 0 && r->y >= 0 && r->x + r->w <= 512 && r->y + r->h <= 256);
      placed.push_back(*r);
      placedArea += static_cast<long>(r->w) * r->h;
    } else {
      ++misses;
    }
  }
  EXPECT_GT(static_cast<double>(placedArea) / (512.0 * 256.0), 0.8);
}

// The software renderer stands in for a GPU: with triangles the painter draws texts from its atlas.
struct AtlasCanvas {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  Painter painter{renderer.get(), fontPath(), true};

  std::vector<Uint32> block(int x, int y, int w, int h) const {
    std::vector<Uint32> out;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        out.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + j * surface->pitch)[i]);
    return out;
  }
};

TEST(PainterAtlas, TextsBeforeAndAfterTheAtlasFillsUpDrawTheSame) {
  AtlasCanvas c;
  ASSERT_TRUE(c.renderer);
  ASSERT_TRUE(c.painter.hasFont());
  SDL_SetRenderDrawColor(c.renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(c.renderer.get());
  c.painter.beginFrame();
  const std::string score = "Score 1234 / Счёт";
  c.painter.text(score, {-400.0f, 700.0f}, 56.0f, Color{}, Align::Left);
  // Big texts that never repeat, until the atlas has started over within this frame.
  for (int i = 0; c.painter.stats().atlasResets == 0 && i < 400; ++i)
    c.painter.text("WW " + std::to_string(i), {0.0f, -2000.0f}, 150.0f, Color{});
  ASSERT_GT(c.painter.stats().atlasResets, 0);
  c.painter.text(score, {-400.0f, 300.0f}, 56.0f, Color{}, Align::Left);
  c.painter.flush();
  SDL_RenderPresent(c.renderer.get());
  // The first text was queued from the old atlas: it must show the same letters as the second.
  const auto before = c.block(140, 960 - 700 - 40, 600, 80);
  const auto after = c.block(140, 960 - 300 - 40, 600, 80);
  int lit = 0;
  for (Uint32 p : after) lit += (p & 0xFFFFFF) != 0;
  EXPECT_GT(lit, 1000) << "the text was drawn";
  EXPECT_EQ(before, after);
}

// A text turned for the player across the table is the same text turned half round its anchor,
// from the atlas and from a plain texture alike, left-aligned too.
TEST(PainterAtlas, ATurnedTextIsTheTextHalfTurned) {
  for (const bool atlas : {true, false}) {
    SCOPED_TRACE(atlas);
    auto frame = [&](bool turned) {
      auto c = std::make_unique<AtlasCanvas>();
      Painter plain{c->renderer.get(), fontPath(), false};
      Painter& p = atlas ? c->painter : plain;
      SDL_SetRenderDrawColor(c->renderer.get(), 0, 0, 0, 255);
      SDL_RenderClear(c->renderer.get());
      p.beginFrame();
      p.setTurned(turned);
      p.text("Player 2: 17", {0.0f, 0.0f}, 60.0f, Color{1.0f, 0.8f, 0.2f, 1.0f}, Align::Left);
      p.setTurned(false);
      p.flush();
      SDL_RenderPresent(c->renderer.get());
      return c->block(0, 0, kCanvasWidth, kCanvasHeight);
    };
    const auto upright = frame(false), turned = frame(true);
    int lit = 0, off = 0;
    // Canvas (0, 0) is the pixel corner (w/2, h/2): half a turn takes pixel (x, y) to (w-1-x, h-1-y).
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) {
        const Uint32 a = upright[static_cast<std::size_t>(y * kCanvasWidth + x)];
        const Uint32 b = turned[static_cast<std::size_t>((kCanvasHeight - 1 - y) * kCanvasWidth + (kCanvasWidth - 1 - x))];
        lit += (a & 0xFFFFFF) != 0;
        off += (a & 0xFFFFFF) != (b & 0xFFFFFF);
      }
    EXPECT_GT(lit, 2000) << "the text was drawn";
    EXPECT_EQ(off, 0);
  }
}

// A title over its drop shadow, made as one: it must look as the shadow drawn first and the
// text over it, over a background and in a colour (the shadow stays black).
TEST(PainterAtlas, ShadowedTextLooksAsItsShadowUnderIt) {
  const Color gold{1.0f, 0.8f, 0.2f, 1.0f};
  auto frame = [&](AtlasCanvas& c, bool asOne) {
    SDL_SetRenderDrawColor(c.renderer.get(), 40, 60, 120, 255);
    SDL_RenderClear(c.renderer.get());
    c.painter.beginFrame();
    if (asOne) {
      c.painter.shadowedText("HEXAGON 42", {0.0f, 0.0f}, 120.0f, gold, {3, 0.55f});
    } else {
      c.painter.text("HEXAGON 42", {3.0f, -3.0f}, 120.0f, Color{0.0f, 0.0f, 0.0f, 0.55f});
      c.painter.text("HEXAGON 42", {0.0f, 0.0f}, 120.0f, gold);
    }
    c.painter.flush();
    SDL_RenderPresent(c.renderer.get());
  };
  AtlasCanvas one, two;
  ASSERT_TRUE(one.renderer && two.renderer);
  frame(one, true);
  frame(two, false);
  const auto a = one.block(0, 0, kCanvasWidth, kCanvasHeight), b = two.block(0, 0, kCanvasWidth, kCanvasHeight);
  int lit = 0, off = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    lit += b[i] != a[0];
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)) > 3) {
        ++off;
        break;
      }
  }
  EXPECT_GT(lit, 5000) << "the text was drawn";
  EXPECT_EQ(off, 0) << "pixels more than 3 apart";
  EXPECT_EQ(one.painter.stats().texts, 1);
}

// A score that pops grows and shrinks every frame: its letters at each size would fill the atlas
// and empty it, masks and all. While it moves it is drawn scaled; settled, from its own letters.
TEST(PainterAtlas, ATextThatKeepsChangingSizeNeverEmptiesTheAtlas) {
  auto frame = [](AtlasCanvas& c, float size) {
    SDL_SetRenderDrawColor(c.renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(c.renderer.get());
    c.painter.beginFrame();
    c.painter.text("12 / 34", {0.0f, 0.0f}, size, Color{});
    c.painter.flush();
    SDL_RenderPresent(c.renderer.get());
  };
  AtlasCanvas popping, still;
  ASSERT_TRUE(popping.renderer && still.renderer);
  for (int f = 0; f < 600; ++f) frame(popping, 80.0f + static_cast<float>(f % 40));
  EXPECT_EQ(popping.painter.stats().atlasResets, 0);
  for (int f = 0; f < 2; ++f) {
    frame(popping, 96.0f);
    frame(still, 96.0f);
  }
  int lit = 0;
  for (Uint32 p : still.block(0, 0, kCanvasWidth, kCanvasHeight)) lit += (p & 0xFFFFFF) != 0;
  EXPECT_GT(lit, 2000) << "the text was drawn";
  EXPECT_EQ(popping.block(0, 0, kCanvasWidth, kCanvasHeight), still.block(0, 0, kCanvasWidth, kCanvasHeight))
      << "settled, its letters are its own";
}

// A frame walked while measuring makes its letters and draws nothing; drawn after, it looks the same.
TEST(PainterAtlas, AMeasuredFrameDrawsNothingAndChangesNothingAfter) {
  auto draw = [](Painter& p) {
    p.beginFrame();
    p.fillRing({0.0f, 0.0f}, 40.0f, 60.0f, Color{1.0f, 0.0f, 0.0f, 1.0f});
    p.fillRoundRect({0.0f, -300.0f}, {200.0f, 50.0f}, 20.0f, Color{0.0f, 1.0f, 0.0f, 0.8f});
    const float w = p.text("BEST / SCORE", {0.0f, 300.0f}, 56.0f, Color{});
    p.flush();
    return w;
  };
  AtlasCanvas plain, measured;
  ASSERT_TRUE(plain.renderer && measured.renderer);
  ASSERT_TRUE(measured.painter.hasFont());
  for (AtlasCanvas* c : {&plain, &measured}) {
    SDL_SetRenderDrawColor(c->renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(c->renderer.get());
  }
  measured.painter.setMeasuring(true);
  EXPECT_FLOAT_EQ(draw(measured.painter), measured.painter.textWidth("BEST / SCORE", 56.0f));
  measured.painter.setMeasuring(false);
  SDL_RenderPresent(measured.renderer.get());
  EXPECT_EQ(measured.block(0, 0, kCanvasWidth, kCanvasHeight), std::vector<Uint32>(kCanvasWidth * kCanvasHeight, 0xFF000000u))
      << "nothing drawn while measuring";
  draw(plain.painter);
  draw(measured.painter);
  SDL_RenderPresent(plain.renderer.get());
  SDL_RenderPresent(measured.renderer.get());
  EXPECT_EQ(plain.block(0, 0, kCanvasWidth, kCanvasHeight), measured.block(0, 0, kCanvasWidth, kCanvasHeight));
}

}  // namespace
}  // namespace hx
