// The keyboard on screens: Tab and the arrows move the focus over the buttons a tap could
// reach, in reading order; Enter and Space press the focused one; keys a button holds (the
// turn buttons' arrows) stay with that button.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.hpp"
#include "engine/widgets/widgets.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

struct FocusRig {
  test::TestEngine t;
  std::string pressed;

  Button& button(Scene& s, const std::string& name, Vec2 at) {
    auto& b = s.create(name).add<Button>();
    b.object().localPosition = at;
    b.size = {200.0f, 100.0f};
    b.onClick = [this, name] { pressed += name + " "; };
    return b;
  }
  void key(int k) {
    t->input().keyDown(k);
    t.frames(1);
    t->input().keyUp(k);
    t.frames(1);
  }
  std::string focused() {
    for (const char* n : {"TopLeft", "TopRight", "Bottom", "Covered", "Off", "Turn"})
      if (GameObject* o = t->activeScene().find(n); o && o->get<Button>()->focused) return n;
    return "";
  }
};

TEST(KeyboardFocus, MovesInReadingOrderAndPressesTheFocusedButton) {
  FocusRig r;
  r.t.open([&](Scene& s) {
    r.button(s, "Bottom", {0.0f, -400.0f});
    r.button(s, "TopRight", {250.0f, 300.0f});
    r.button(s, "TopLeft", {-250.0f, 310.0f});  // within a row's height of its neighbour
    r.button(s, "Off", {0.0f, 0.0f}).interactable = false;
    // A cover over the lower right takes the taps meant for the button beneath.
    r.button(s, "Covered", {300.0f, -700.0f});
    auto& cover = s.create("Cover").add<Panel>();
    cover.object().localPosition = {300.0f, -700.0f};
    cover.size = {400.0f, 300.0f};
    cover.order = 10;
  });
  r.key(SDLK_TAB);
  EXPECT_EQ(r.focused(), "TopLeft") << "the first key shows where the focus starts";
  EXPECT_EQ(r.pressed, "");
  r.key(SDLK_TAB);
  EXPECT_EQ(r.focused(), "TopRight");
  r.key(SDLK_DOWN);
  EXPECT_EQ(r.focused(), "Bottom");
  r.key(SDLK_TAB);
  EXPECT_EQ(r.focused(), "TopLeft") << "round again, past the unusable and the covered";
  r.key(SDLK_UP);
  EXPECT_EQ(r.focused(), "Bottom");
  r.key(SDLK_RETURN);
  r.key(SDLK_LEFT);
  r.key(SDLK_SPACE);
  EXPECT_EQ(r.pressed, "Bottom TopRight ");
}

TEST(KeyboardFocus, KeysHeldByAButtonStayWithIt) {
  FocusRig r;
  Button* turn = nullptr;
  r.t.open([&](Scene& s) {
    r.button(s, "TopLeft", {-250.0f, 300.0f});
    turn = &r.button(s, "Turn", {-250.0f, -700.0f});
    turn->keys = {SDLK_LEFT};
  });
  r.t->input().keyDown(SDLK_LEFT);
  r.t.frames(1);
  EXPECT_TRUE(turn->held());
  EXPECT_EQ(r.focused(), "");
  r.t->input().keyUp(SDLK_LEFT);
  r.t.frames(1);
  EXPECT_FALSE(turn->held());
  r.key(SDLK_TAB);
  EXPECT_EQ(r.focused(), "TopLeft") << "a key-driven button is not in the focus order";
  r.key(SDLK_TAB);
  EXPECT_EQ(r.focused(), "TopLeft");
}

}  // namespace
}  // namespace hx
