#include <gtest/gtest.h>

#include "engine/widgets/widgets.hpp"
#include "scenes/wheel/wheel_scene.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// Disabled buttons leave their fill out; a button that can be pressed is filled solid again.
TEST(WheelScreen, ButtonFillsFollowWhetherTheyCanBePressed) {
  test::TestEngine t;
  Scene& s = t.open(buildWheelScene, "Wheel");
  t.frames(2);
  auto* spin = s.find("Wheel Spin")->get<Button>();
  auto* timer = s.find("Wheel Timer")->get<Button>();
  ASSERT_FALSE(spin->interactable);
  ASSERT_TRUE(timer->interactable);
  EXPECT_EQ(spin->fill.a, 0.0f);
  EXPECT_EQ(timer->fill.a, 1.0f);

  timer->onClick();  // the free spin: now the spin can be pressed and the timer cannot
  t.frames(2);
  ASSERT_TRUE(spin->interactable);
  ASSERT_FALSE(timer->interactable);
  EXPECT_EQ(spin->fill.a, 1.0f);
  EXPECT_EQ(timer->fill.a, 0.0f);
}

}  // namespace
}  // namespace hx
