#include <gtest/gtest.h>

#include "engine/render/canvas.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/widgets/sprite.hpp"
#include "support/software_canvas.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// An opaque backdrop over the left half of the canvas, and a glowing square across the middle.
struct BackdropScene {
  test::TestEngine t;
  test::SoftwareCanvas canvas;
  Painter& painter = canvas.painter;

  static constexpr float kHalf = 0.5f;  // the square's half side, in units

  BackdropScene() {
    t.open([](Scene& s) {
      constexpr float kFar = 20.0f;
      s.create("Backdrop").add<Sprite>(PolygonShape{{{-kFar, -kFar}, {0.0f, -kFar}, {0.0f, kFar}, {-kFar, kFar}}},
                                       Color{0.2f, 0.2f, 0.4f, 1.0f}, -100);
      auto& square = s.create("Square").add<Sprite>(
          PolygonShape{{{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}}}, Color{0.0f, 0.9f, 1.0f, 1.0f});
      square.glow = 0.05f;
    });
    t.frames(1);
  }
  void clear() { canvas.clear(); }
  // Green channel at a canvas point in units (origin at the centre, y up).
  int green(float ux, float uy) {
    const int x = static_cast<int>(kCanvasWidth / 2.0f + ux * kPixelsPerUnit);
    const int y = static_cast<int>(kCanvasHeight / 2.0f - uy * kPixelsPerUnit);
    return static_cast<int>((canvas.pixel(x, y) >> 8) & 0xFF);
  }
};

TEST(SceneRenderer, HalosGlowOverTheBackdropAsOverTheClearScreen) {
  BackdropScene scene;
  scene.clear();
  drawScenes(*scene.t, scene.painter);
  // Just above the square's top edge, in its halo: on the backdrop and on the clear screen.
  const float above = BackdropScene::kHalf + 4.0f / kPixelsPerUnit;
  const int backdrop = scene.green(-0.3f, 1.5f), clear = scene.green(0.3f, 1.5f);
  EXPECT_GT(scene.green(-0.3f, above), backdrop + 20) << "the halo is hidden under the backdrop";
  EXPECT_GT(scene.green(0.3f, above), clear + 20);
}

}  // namespace
}  // namespace hx
