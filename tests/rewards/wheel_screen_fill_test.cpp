#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/fortune_wheel.hpp"
#include "rewards/wheel_prizes.hpp"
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

// Only the sector that won is lit, once it has won, until the next spin; what it won shows
// clear of every button and of the timers' labels.
TEST(WheelScreen, TheSectorThatWonLightsAndItsMessageCoversNoControl) {
  test::TestEngine t;
  t.prefs.setInt(keys::spin, 2);
  Scene& s = t.open(buildWheelScene, "Wheel");
  t.frames(2);
  for (int k = 1; k <= wheel::kSectors; ++k) ASSERT_NE(s.find("Sector" + std::to_string(k) + "Lit"), nullptr) << k;
  const auto litSectors = [&s] {
    std::vector<int> out;
    for (int k = 1; k <= wheel::kSectors; ++k)
      if (s.find("Sector" + std::to_string(k) + "Lit")->activeSelf()) out.push_back(k - 1);
    return out;
  };
  EXPECT_TRUE(litSectors().empty()) << "nothing lit before a spin";
  auto* wheel = s.findComponent<ruletkafortun>();
  auto* spin = s.find("Wheel Spin")->get<Button>();
  for (int round = 0; round < 2; ++round) {
    spin->click();
    t.frames(3);
    EXPECT_TRUE(litSectors().empty()) << "nothing lit while it turns";
    t.seconds(6.0);
    EXPECT_EQ(litSectors(), std::vector<int>{wheel::sectorAt(wheel->landingAngle())});
  }

  const CanvasRect message = rectOf(*s.find("Toast")->get<FillImage>());
  const auto overlap = [&message](const CanvasRect& r) {
    return std::abs(r.center.x - message.center.x) < r.half.x + message.half.x &&
           std::abs(r.center.y - message.center.y) < r.half.y + message.half.y;
  };
  for (Button* b : s.findComponents<Button>()) EXPECT_FALSE(overlap(rectOf(*b))) << b->object().name();
  for (const char* name : {"WheelCountdownCaption", "WheelCountdownValue", "AdsLeftCaption", "SpinsCaption"})
    EXPECT_FALSE(overlap(rectOf(*s.find(name)->get<Label>()))) << name;
}

}  // namespace
}  // namespace hx
