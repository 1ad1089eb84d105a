// Scripted taps and drags reach the game as a finger does (through the engine's input: shades,
// hit tests, the button held while it moves), at the rectangles the layout read-out gives.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/input_script.hpp"
#include "app/screen_layout.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/widgets.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// A button half under a shade, one in the open, and a slider whose knob sits past the track's
// end; the script plays through the engine's input hook, frame by frame.
struct PointerRig {
  test::TestEngine t;
  std::string clicked;
  Slider* slider = nullptr;
  InputScript script;
  long long frame = 0;

  PointerRig() {
    t.open([this](Scene& s) {
      button(s, "Open", {-300.0f, 600.0f});
      button(s, "Covered", {300.0f, 600.0f});
      auto& shade = s.create("Shade").add<Panel>();
      shade.object().localPosition = {300.0f, 600.0f};
      shade.size = {400.0f, 300.0f};
      shade.order = 10;
      // Track 500 wide, centred 400 below the middle: canvas pixels x 290..790, y 1360.
      Button& track = button(s, "Track", {0.0f, -400.0f});
      track.size = {500.0f, 60.0f};
      GameObject& knob = s.create("Knob");
      knob.setParent(&track.object());
      auto& look = knob.add<Panel>();
      look.size = {60.0f, 60.0f};
      look.order = 20;
      slider = &track.object().add<Slider>();
      slider->knob = knob;
      slider->setValue(1.0f, false);
    });
    t->onInput = [this] { script.apply(*t, frame); };
  }
  Button& button(Scene& s, const std::string& name, Vec2 at) {
    auto& b = s.create(name).add<Button>();
    b.object().localPosition = at;
    b.size = {200.0f, 100.0f};
    b.onClick = [this, name] { clicked += name + " "; };
    return b;
  }
  void load(const std::string& text) {
    std::string error;
    auto parsed = InputScript::parse(text, error);
    ASSERT_TRUE(parsed) << error;
    script = *parsed;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      t.frames(1);
    }
  }
};

TEST(ScriptedPointer, TapsPressWhatIsDrawnThereAndTheShadeTakesItsShare) {
  PointerRig r;
  const auto layout = buttonLayout(*r.t);
  ASSERT_EQ(layout.size(), 3u);
  EXPECT_EQ(layout[0].name, "Open");
  // Centre (-300, 600) and 200 x 100: top-left 140, 310 in screenshot pixels.
  EXPECT_EQ((std::array{layout[0].x, layout[0].y, layout[0].w, layout[0].h}), (std::array{140, 310, 200, 100}));
  EXPECT_EQ(layoutLines({layout[0]}), "Open 140 310 200 100\n");
  // Each tap at a listed rectangle's centre; the shade covers the second button.
  r.load("2 tap 240 360\n4 tap 840 360\n8 click Covered\n");
  r.run(6);
  EXPECT_EQ(r.clicked, "Open ");
  // A click by name passes the hit test: it is no stand-in for a finger.
  r.run(3);
  EXPECT_EQ(r.clicked, "Open Covered ");
}

TEST(ScriptedPointer, ADragFromTheKnobMovesTheSliderFrameByFrame) {
  PointerRig r;
  // Down on the knob's part past the track's end (x 810), then over 4 frames to x 415,
  // a quarter along the track.
  r.load("2 drag 810 1360 415 1360 4\n");
  Button* track = r.t->activeScene().find("Track")->get<Button>();
  r.run(2);
  EXPECT_TRUE(track->held()) << "the knob's press reaches the track";
  r.run(2);
  EXPECT_NEAR(r.slider->value(), (612.5f - 290.0f) / 500.0f, 1e-4f) << "half way after two of four frames";
  r.run(2);
  EXPECT_NEAR(r.slider->value(), 0.25f, 1e-4f);
  EXPECT_FALSE(track->held()) << "let go on the last frame";
}

TEST(ScriptedPointer, RefusesMalformedTapsAndDrags) {
  std::string error;
  for (const char* bad : {"5 tap 10\n", "5 tap 10 x\n", "5 tap 10 20 30\n", "5 tap inf 20\n", "5 drag 1 2 3 4\n",
                          "5 drag 1 2 3 4 0\n", "5 drag 1 2 3 4 -2\n", "5 drag 1 2 3 4 2.5\n",
                          "5 drag 1 2 3 4 9223372036854775807\n"}) {
    EXPECT_FALSE(InputScript::parse(bad, error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
  auto ok = InputScript::parse("7 drag 1 2 3.5 4 10\n3 tap -20 2000\n", error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->actions[0].kind, ScriptedAction::Kind::Tap) << "sorted by frame";
  EXPECT_EQ(ok->actions[1].to, (Vec2{3.5f, 4.0f}));
  EXPECT_EQ(ok->actions[1].steps, 10);
}

}  // namespace
}  // namespace hx
