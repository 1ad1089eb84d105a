// Every button of the main menu can be hit with a finger on a phone page 390 CSS pixels wide:
// at least 44 CSS pixels each way, which is 124 pixels of the 1080-pixel canvas.
#include <gtest/gtest.h>

#include <string>

#include "core_fixture.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/chip.hpp"

namespace hx {
namespace {

TEST(TouchTargets, MenuButtonsAreAFingerWide) {
  test::CoreRig r;
  r.prefs.setInt(keys::tut, 2);
  r.launch();
  r.t->loadScene("Menu");
  r.t.frames(2);
  ASSERT_EQ(r.active(), "Menu");
  std::string small;
  int seen = 0;
  for (Button* b : r.t->activeScene().findComponents<Button>()) {
    if (!b->object().activeInHierarchy()) continue;  // windows not open
    ++seen;
    const CanvasRect rect = rectOf(*b);
    if (rect.half.x * 2.0f < ui::kTouchTarget - 0.5f || rect.half.y * 2.0f < ui::kTouchTarget - 0.5f)
      small += "  " + b->object().name() + " " + std::to_string(rect.half.x * 2.0f) + " x " +
               std::to_string(rect.half.y * 2.0f) + "\n";
  }
  EXPECT_GT(seen, 10);
  EXPECT_TRUE(small.empty()) << "smaller than a finger:\n" << small;
}

}  // namespace
}  // namespace hx
