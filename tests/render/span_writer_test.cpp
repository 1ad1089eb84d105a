/*
 * Holds direct pixel writing to an exact match with SDL's software renderer. The first test starts
 * two surfaces from the same pattern, fills one through SDL and the other through findSpanTarget
 * and writeSpans, then compares them pixel by pixel. Both renderers get the same scale, viewport
 * and clip beforehand, because the span target is looked up from the renderer's current state. The
 * second test walks one renderer through states, formats and a blend mode that must be refused,
 * undoing each state before the next check so that a refusal has one cause.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/sdl_handles.hpp"
#include "engine/render/span_writer.hpp"

namespace hx {
namespace {

// An odd size, so rows end off the four-pixel steps, with every byte of every pixel different
// (the unused top byte of a format without alpha too).
constexpr int kW = 37, kH = 23;

// Pixel (1, 0) has v = 7, which gives the bytes 38, 77, 121 and 7, or 0x264D7907. If SDL can't
// create the surface the result is null, so callers check it before use.
SurfacePtr patterned(Uint32 format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format));
  for (int y = 0; s && y < kH; ++y) {
    // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kW; ++x) {
      const auto v = static_cast<Uint32>(x * 7 + y * 13);
      row[x] = ((v * 5 + 3) & 0xFF) << 24 | ((v * 11) & 0xFF) << 16 | ((v * 3 + 100) & 0xFF) << 8 | (v & 0xFF);
    }
  }
  return s;
}

// Inside, one pixel to eight wide, tall, across every side of the clip, on the surface's edges,
// beyond them and wholly outside.
const std::vector<SDL_Rect> kRects = {
    {4, 3, 1, 1},   {6, 3, 2, 1},   {9, 3, 3, 1},   {13, 3, 5, 1},   {19, 3, 8, 1},  {5, 5, 27, 4},
    {-3, 10, 9, 1}, {30, 11, 12, 1}, {10, -2, 3, 5}, {12, 20, 4, 6},  {0, 0, 37, 1}, {0, 22, 37, 1},
    {0, 12, 1, 3},  {36, 12, 1, 3},  {-9, 14, 5, 1}, {40, 14, 5, 1},  {-5, -5, 50, 2}, {2, 16, 33, 2},
};

// The clip is relative to the viewport: {-1, 3, 25, 30} inside {2, 1, 30, 20} leaves columns 2 to
// 25 and rows 4 to 20 of the surface. Don't combine a scale other than 1 with either rectangle
// here, since findSpanTarget refuses that and the comparison would stop at its assertion.
struct Clip {
  const char* name;
  SDL_Rect viewport;  // w == 0: the whole surface
  SDL_Rect clip;      // w == 0: none
  float scale = 1.0f;
};
// A scaled renderer rounds each row its own way: a scale below 1 lands some rows on one line twice.
const Clip kClips[] = {
    {"whole surface", {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"clip rect", {0, 0, 0, 0}, {3, 2, 29, 17}},
    {"viewport and clip", {2, 1, 30, 20}, {-1, 3, 25, 30}},
    {"scaled down", {0, 0, 0, 0}, {0, 0, 0, 0}, 0.5625f},
    {"scaled by a half", {0, 0, 0, 0}, {0, 0, 0, 0}, 0.5f},
    {"scaled up", {0, 0, 0, 0}, {0, 0, 0, 0}, 1.37f},
};

void setState(SDL_Renderer* r, const Clip& c) {
  SDL_RenderSetScale(r, c.scale, c.scale);
  // Null resets the viewport to the whole target, and below it turns clipping off.
  SDL_RenderSetViewport(r, c.viewport.w > 0 ? &c.viewport : nullptr);
  SDL_RenderSetClipRect(r, c.clip.w > 0 ? &c.clip : nullptr);
}

// The first pixel where two surfaces differ, or "".
std::string firstDifference(const SDL_Surface& a, const SDL_Surface& b) {
  for (int y = 0; y < kH; ++y) {
    const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
    // All 32 bits count, so even the unused top byte of RGB888 must come out as SDL leaves it.
    for (int x = 0; x < kW; ++x)
      if (ra[x] != rb[x]) {
        char text[96];
        std::snprintf(text, sizeof text, "(%d, %d): SDL %08x, rows %08x", x, y, ra[x], rb[x]);
        return text;
      }
  }
  return "";
}

struct Case {
  Uint32 format;
  SDL_BlendMode mode;
  Uint8 alpha;
};

TEST(SpanWriter, WritesTheSamePixelsAsTheRenderersOwnFill) {
  const Case cases[] = {
      {SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_NONE, 255}, {SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_NONE, 255},
      {SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, 1},  {SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, 77},
      {SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, 128}, {SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, 254},
      {SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, 77},   {SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, 200},
      {SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_ADD, 255},  {SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_ADD, 90},
      {SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_ADD, 160},
  };
  // The zero alphas are placeholders that each case's alpha replaces. White drives additive sums
  // past 255, while black adds nothing.
  const SDL_Color colours[] = {{250, 17, 130, 0}, {255, 255, 255, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases)
    for (SDL_Color colour : colours)
      for (const Clip& clip : kClips) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(c.format)) + " mode " + std::to_string(c.mode) + " alpha " +
                     std::to_string(c.alpha) + " colour " + std::to_string(colour.r) + ", " + clip.name);
        colour.a = c.alpha;
        SurfacePtr want = patterned(c.format), got = patterned(c.format);
        ASSERT_TRUE(want && got);
        RendererPtr sdl(SDL_CreateSoftwareRenderer(want.get()));
        RendererPtr ours(SDL_CreateSoftwareRenderer(got.get()));
        ASSERT_TRUE(sdl && ours);
        setState(sdl.get(), clip);
        setState(ours.get(), clip);
        SDL_SetRenderDrawBlendMode(sdl.get(), c.mode);
        SDL_SetRenderDrawColor(sdl.get(), colour.r, colour.g, colour.b, colour.a);
        // Some rectangles overlap, such as {10, -2, 3, 5} and {0, 0, 37, 1} at columns 10 to 12 of
        // row 0, so a blended fill has to count twice there on both sides.
        SDL_RenderFillRects(sdl.get(), kRects.data(), static_cast<int>(kRects.size()));
        // SDL may queue draw calls; without the flush the surface could still hold the bare
        // pattern when compared.
        SDL_RenderFlush(sdl.get());
        const auto target = findSpanTarget(ours.get(), got.get());
        ASSERT_TRUE(target);
        // Nothing is flushed afterwards, so the pixels must be in the surface when this returns.
        EXPECT_TRUE(writeSpans(*target, kRects.data(), kRects.size(), colour, c.mode));
        EXPECT_EQ(firstDifference(*want, *got), "");
      }
}

TEST(SpanWriter, LeavesToTheRendererWhatItCannotWriteTheSame) {
  SurfacePtr plain = patterned(SDL_PIXELFORMAT_ARGB8888);
  RendererPtr r(SDL_CreateSoftwareRenderer(plain.get()));
  ASSERT_TRUE(r);
  EXPECT_TRUE(findSpanTarget(r.get(), plain.get()));
  EXPECT_FALSE(findSpanTarget(r.get(), nullptr)) << "a surface's renderer has no window to find it by";
  // Scaled, the renderer tells its viewport and clip rounded to its own units.
  SDL_RenderSetScale(r.get(), 0.5f, 0.5f);
  const SDL_Rect clip{1, 1, 8, 8};
  SDL_RenderSetClipRect(r.get(), &clip);
  EXPECT_FALSE(findSpanTarget(r.get(), plain.get())) << "scaled and clipped";
  SDL_RenderSetClipRect(r.get(), nullptr);
  SDL_RenderSetViewport(r.get(), &clip);
  EXPECT_FALSE(findSpanTarget(r.get(), plain.get())) << "scaled in a viewport";
  SDL_RenderSetViewport(r.get(), nullptr);
  // Scale alone is accepted; only its combination with a clip or viewport was refused.
  EXPECT_TRUE(findSpanTarget(r.get(), plain.get()));
  SDL_RenderSetScale(r.get(), 1.0f, 1.0f);
  SDL_Texture* texture = SDL_CreateTexture(r.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
  ASSERT_NE(texture, nullptr);
  SDL_SetRenderTarget(r.get(), texture);
  EXPECT_FALSE(findSpanTarget(r.get(), plain.get())) << "drawing into a texture";
  // The default target comes back before the texture is destroyed, and the last lookup below
  // depends on it.
  SDL_SetRenderTarget(r.get(), nullptr);
  SDL_DestroyTexture(texture);
  // ABGR8888 also has four bytes per pixel, so the channel order matters as well as the size.
  for (Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24}) {
    SurfacePtr other(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format));
    ASSERT_TRUE(other);
    EXPECT_FALSE(spanTargetFits(*other)) << SDL_GetPixelFormatName(format);
  }
  SDL_Rect rect{0, 0, 4, 4};
  const auto target = findSpanTarget(r.get(), plain.get());
  ASSERT_TRUE(target);
  // The target itself is valid here, so false comes from the blend mode and tells the caller to
  // fill through the renderer.
  EXPECT_FALSE(writeSpans(*target, &rect, 1, {1, 2, 3, 4}, SDL_BLENDMODE_MOD));
}

}  // namespace
}  // namespace hx
