// Escape and a phone's back key, on the game's own screens: a sub-screen goes back to the menu,
// an open panel closes and leaves its screen where it was, a run pauses and resumes.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

#include "core/keys.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

struct Game {
  test::TestEngine t;
  Game() {
    t.prefs.setInt(keys::tut, 2);
    registerScenes(*t);
  }
  void open(const std::string& name) {
    const int index = t->sceneIndex(name);
    ASSERT_GE(index, 0) << name;
    t->openScene(index);
    t.frames(150);  // past opening fades and the energy shop's wait
  }
  void back(int key = SDLK_ESCAPE) {
    t->input().keyDown(key);
    t.frames(1);
    t->input().keyUp(key);
    t.frames(90);  // a closing window's fade, a scene load (frames: a paused run holds game time)
  }
  void click(const std::string& button) {
    GameObject* o = t->activeScene().find(button);
    ASSERT_NE(o, nullptr) << button;
    o->get<Button>()->click();
    t.frames(150);
  }
  [[nodiscard]] bool shown(const std::string& name) {
    GameObject* o = t->activeScene().find(name);
    return o && o->activeInHierarchy();
  }
  [[nodiscard]] std::string scene() { return t->activeScene().name(); }
};

TEST(BackKey, SubScreensGoBackToTheMenu) {
  for (const char* screen : {"Shop", "Heroes", "Rewards", "Missions", "Wheel", "Levels", "Menu 1"}) {
    for (const int key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
      SCOPED_TRACE(std::string(screen) + " " + std::to_string(key));
      Game g;
      g.open(screen);
      if (g.scene() == "Rewards") g.back(key);  // the streak window that greets a claim first
      g.back(key);
      EXPECT_EQ(g.scene(), "Menu");
    }
  }
}

TEST(BackKey, ClosesThePanelOnTopAndStaysOnItsScreen) {
  struct Case {
    const char* screen;
    const char* opener;
    const char* panel;
  };
  for (const Case& c : {Case{"Menu", "Settings", "SettingsPanel"}, Case{"Menu", "EnergyShopButton", "EnergyShopPanel"},
                        Case{"Levels", "EnergyBadge", "EnergyShopPanel"}, Case{"Rewards", nullptr, "StreakWindow"}}) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.panel);
    Game g;
    g.open(c.screen);
    if (c.opener) g.click(c.opener);
    ASSERT_TRUE(g.shown(c.panel));
    g.back();
    EXPECT_FALSE(g.shown(c.panel));
    EXPECT_EQ(g.scene(), c.screen);
  }
}

TEST(BackKey, PausesARunAndResumesIt) {
  Game g;
  g.open("Survival");
  ASSERT_FALSE(g.shown("PausePanel"));
  g.back(SDLK_AC_BACK);
  EXPECT_TRUE(g.shown("PausePanel"));
  g.back();
  EXPECT_FALSE(g.shown("PausePanel"));
  EXPECT_EQ(g.scene(), "Survival");
}

}  // namespace
}  // namespace hx
