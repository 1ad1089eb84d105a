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

// Escape and a phone's back key press the back button on top: an open panel's close, never the
// screen's back under its shade; nothing while the panel on top has no way back; a button that
// holds Escape itself (a run's pause) keeps it.
TEST(KeyboardFocus, BackKeysPressTheTopmostWayBack) {
  FocusRig r;
  GameObject* panel = nullptr;
  Button* pause = nullptr;
  r.t.open([&](Scene& s) {
    r.button(s, "ScreenBack", {-400.0f, 850.0f}).back = true;
    panel = &s.create("Panel");
    auto& shade = panel->add<Panel>();
    shade.size = {1080.0f, 1920.0f};
    shade.order = 10;
    Button& close = r.button(s, "PanelClose", {300.0f, 500.0f});
    close.object().setParent(panel);
    close.back = true;
    close.order = 11;
    Button& plain = r.button(s, "PanelPlain", {0.0f, 0.0f});
    plain.object().setParent(panel);
    plain.order = 11;
  });
  for (const int key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    r.pressed.clear();
    r.key(key);
    EXPECT_EQ(r.pressed, "PanelClose ") << key;
  }
  panel->child("PanelClose")->setActive(false);
  r.pressed.clear();
  r.key(SDLK_ESCAPE);
  EXPECT_EQ(r.pressed, "") << "under a panel with no way back, nothing";
  panel->setActive(false);
  r.key(SDLK_AC_BACK);
  EXPECT_EQ(r.pressed, "ScreenBack ");

  r.t.open([&](Scene& s) {
    r.button(s, "ScreenBack", {-400.0f, 850.0f}).back = true;
    pause = &r.button(s, "Pause", {400.0f, 850.0f});
    pause->keys = {SDLK_ESCAPE};
  });
  r.pressed.clear();
  r.key(SDLK_ESCAPE);
  EXPECT_EQ(r.pressed, "Pause ");
}

}  // namespace
}  // namespace hx
