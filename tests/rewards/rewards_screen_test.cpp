// The Rewards screen under a finger while the streak window is open: the window's buttons and
// the screen's MENU, which stays in sight, take the taps that land on them.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/input/input.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

TEST(RewardsScreen, MenuTakesAFingerWhileTheStreakWindowIsOpen) {
  test::TestEngine t;
  registerScenes(*t);
  t->openScene(t->sceneIndex("Rewards"));
  t.seconds(1.0);  // the window has faded in
  auto button = [&](std::string_view name) -> Button* {
    for (Button* b : t->activeScene().findComponents<Button>())
      if (b->object().name() == name && b->live()) return b;
    return nullptr;
  };
  ASSERT_NE(button("Streak Close"), nullptr) << "the streak window is open";
  Input& in = t->input();
  Button* claim = button("Daily Claim");
  ASSERT_NE(claim, nullptr);
  in.pointerDown(1, rectOf(*claim).center);
  t.frames(1);
  EXPECT_TRUE(claim->held()) << "the window's own button takes its tap";
  in.pointerUp(1);
  t.frames(1);

  Button* menu = button("Close");
  ASSERT_NE(menu, nullptr);
  in.pointerDown(2, rectOf(*menu).center);
  t.frames(1);
  in.pointerUp(2);
  t.frames(1);
  EXPECT_EQ(t->activeScene().name(), "Menu");
}

}  // namespace
}  // namespace hx
