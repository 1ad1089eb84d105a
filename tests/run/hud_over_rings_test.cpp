// The run's HUD stays above the rings: a wall the size of the screen, drawn as a ring's walls
// are, shows nowhere inside the HUD's plates, on the survival run, a stage, a bonus level and
// the two-player run.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/canvas.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/run/ring_templates.hpp"
#include "scenes/scene_list.hpp"
#include "support/software_canvas.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// The screen drawn twice with the wall in two colours: a pixel of a plate that differs
// between the two shows the wall through it.
struct WallRig {
  test::TestEngine t;
  test::SoftwareCanvas canvas;
  Sprite* wall = nullptr;

  explicit WallRig(const char* scene) {
    registerScenes(*t);
    t->openScene(t->sceneIndex(scene));
    t.frames(2);
    constexpr float kFar = 30.0f;
    wall = &t->activeScene().create("Wall").add<Sprite>(
        PolygonShape{{{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}}}, Color{}, kRingWallOrder);
    t.frames(1);
  }
  std::vector<Uint32> draw(Color c) {
    wall->color = c;
    canvas.clear();
    drawScenes(*t, canvas.painter);
    std::vector<Uint32> out;
    out.reserve(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight);
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) out.push_back(canvas.pixel(x, y));
    return out;
  }
};

TEST(RunHud, AWallSweepingPastGoesUnderEveryPlate) {
  struct Case {
    const char* scene;
    std::vector<const char*> plates;
  } const cases[] = {
      {"Survival", {"ScorePlate", "CoinPlate", "SkillStrip", "PauseButton", "LeftButton"}},
      {"Level 12", {"ScorePlate", "StagePlate", "SkillStrip", "PauseButton"}},
      {"Bonus1", {"ScorePlate", "StagePlate", "SkillStrip"}},
      {"TwoPlayers", {"ScorePlate", "PauseButton", "P1 Left", "P2 Right"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    WallRig r(c.scene);
    const auto green = r.draw(Color{0.0f, 1.0f, 0.0f, 1.0f});
    const auto red = r.draw(Color{1.0f, 0.0f, 0.0f, 1.0f});
    for (const char* name : c.plates) {
      GameObject* o = r.t->activeScene().find(name);
      ASSERT_NE(o, nullptr) << name;
      ASSERT_TRUE(o->activeInHierarchy()) << name;
      const auto* w = o->get<Widget>();
      ASSERT_NE(w, nullptr) << name;
      // The plate's middle band across and down, clear of its rounded corners and its rim; a
      // button's disc is its plate.
      CanvasRect rect = rectOf(*w);
      if (const auto* b = dynamic_cast<const Button*>(w); b && b->discSize > 0.0f) {
        rect.center = rect.center + b->discOffset;
        rect.half = {b->discSize * 0.5f, b->discSize * 0.5f};
      }
      const int cx = static_cast<int>(kCanvasWidth / 2.0f + rect.center.x);
      const int cy = static_cast<int>(kCanvasHeight / 2.0f - rect.center.y);
      const int inset = 12;
      const int hx = static_cast<int>(rect.half.x) - inset, hy = static_cast<int>(rect.half.y) - inset;
      const int band = static_cast<int>(std::min(rect.half.x, rect.half.y) * 0.3f);
      int through = 0;
      for (int y = std::max(0, cy - hy); y <= std::min(kCanvasHeight - 1, cy + hy); ++y)
        for (int x = std::max(0, cx - hx); x <= std::min(kCanvasWidth - 1, cx + hx); ++x) {
          if (std::abs(x - cx) > band && std::abs(y - cy) > band) continue;
          const auto i = static_cast<std::size_t>(y) * kCanvasWidth + static_cast<std::size_t>(x);
          if (green[i] != red[i]) ++through;
        }
      EXPECT_EQ(through, 0) << name << " shows the wall under it";
    }
  }
}

}  // namespace
}  // namespace hx
