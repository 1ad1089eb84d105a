// Windows of any shape: the design column is fitted inside the safe area and centred there,
// and the view reaches the window's edges beyond it.
#include <gtest/gtest.h>

#include "engine/render/view.hpp"

namespace hx {
namespace {

TEST(CanvasView, FitsTheColumnAndSeesToTheWindowsEdges) {
  struct Case {
    const char* name;
    Vec2 window;
    Insets safe;
    float scale;
    Vec2 low, high;  // what the window shows, canvas coordinates
  } const cases[] = {
      {"the column itself", {1080, 1920}, {}, 1.0f, {-540, -960}, {540, 960}},
      {"half size", {540, 960}, {}, 0.5f, {-540, -960}, {540, 960}},
      {"desktop landscape", {1920, 1080}, {}, 0.5625f, {-1706.67f, -960}, {1706.67f, 960}},
      {"short and wide", {1080, 608}, {}, 608.0f / 1920.0f, {-1705.26f, -960}, {1705.26f, 960}},
      {"tall phone", {390, 844}, {}, 390.0f / 1080.0f, {-540, -1168.62f}, {540, 1168.62f}},
      // A notch taller than the band above the column pushes the column down and shrinks it.
      {"notch", {1080, 1920}, {0, 120, 0, 0}, 0.9375f, {-576, -960}, {576, 1088}},
      {"side cut-outs", {1920, 1080}, {100, 0, 300, 0}, 0.5625f, {-1528.89f, -960}, {1884.44f, 960}},
      // Nonsense from a page: no room left, negative or not numbers; all ignored.
      {"insets over everything", {1080, 1920}, {600, 0, 600, 0}, 1.0f, {-540, -960}, {540, 960}},
      {"negative insets", {540, 960}, {-50, -50, -50, -50}, 0.5f, {-540, -960}, {540, 960}},
      {"a minimised window", {0, 0}, {}, 1.0f, {-540, -960}, {540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CanvasView v = fitCanvas(c.window, c.safe);
    EXPECT_NEAR(v.scale, c.scale, 1e-4f);
    EXPECT_NEAR(v.low().x, c.low.x, 0.05f);
    EXPECT_NEAR(v.low().y, c.low.y, 0.05f);
    EXPECT_NEAR(v.high().x, c.high.x, 0.05f);
    EXPECT_NEAR(v.high().y, c.high.y, 0.05f);
  }
}

TEST(CanvasView, WindowPointsAndCanvasPointsMapBothWays) {
  // A 1920 x 1080 window drawn at twice its size on a high-density screen.
  const CanvasView v = fitCanvas({3840, 2160});
  const Vec2 window{1920, 1080};
  const Vec2 centre = v.fromWindow({960, 540}, window);
  EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
  // The column's lower-left corner, and a point in the band left of it.
  const Vec2 corner = v.fromWindow({960 - 303.75f, 1080}, window);
  EXPECT_NEAR(corner.x, -540.0f, 0.05f);
  EXPECT_NEAR(corner.y, -960.0f, 0.05f);
  EXPECT_LT(v.fromWindow({20, 1000}, window).x, -1600.0f);
  const Vec2 back = v.toOutput({-540, -960});
  EXPECT_NEAR(back.x, (960 - 303.75f) * 2.0f, 0.1f);
  EXPECT_NEAR(back.y, 2160.0f, 0.1f);
}

}  // namespace
}  // namespace hx
