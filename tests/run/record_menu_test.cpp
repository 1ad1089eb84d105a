/*
 * Opens a small best-score menu on a test engine and checks when the new-record window shows and
 * what closing it stores. Record holds the best and Record2 the latest result: the window opens
 * when Record is not 0 and Record2 is at least as high. Preferences must be set before build(),
 * because build() opens the scene, and frames must then run before the window is checked.
 */
#include <gtest/gtest.h>

#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "run/menu_best_score.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// A menu of its own: the best-score label, the window with its label and close button.
struct MenuRig {
  test::TestEngine t;
  RecordMenu* menu = nullptr;
  Label* best = nullptr;
  Label* windowBest = nullptr;
  GameObject* window = nullptr;
  Button* close = nullptr;

  // The pointers are null until this has run, and the objects belong to the scene. The close
  // handler captures this, so the rig must stay where it is afterwards.
  void build() {
    t.open([this](Scene& s) {
      best = &s.create("BestLabel").add<Label>();
      window = &s.create("NewRecordWindow");
      windowBest = &s.create("NewRecordBest", window).add<Label>();
      close = &s.create("CloseButton", window).add<Button>();
      // Starts hidden, so a window seen open later was opened by the menu.
      window->setActive(false);
      menu = &s.create("RecordMenu").add<RecordMenu>();
      menu->textRecord = best;
      menu->textNewRecord = windowBest;
      menu->NewRecordWindew = window;
      close->onClick = [this] {
        menu->Exit();
        window->setActive(false);
      };
    });
  }
};

TEST(RecordMenu, FirstOpenWritesZeroBestAndKeepsTheWindowClosed) {
  MenuRig r;
  r.build();
  r.t.frames(3);
  EXPECT_TRUE(r.t.prefs.hasKey(keys::Record));
  EXPECT_EQ(r.t.prefs.getFloat(keys::Record), 0.0f);
  EXPECT_FALSE(r.window->activeSelf());
  EXPECT_EQ(r.best->text, "0");
}

TEST(RecordMenu, WindowShowsOnlyWhenTheLatestRunReachedANonZeroBest) {
  struct Case {
    float record;
    float record2;
    bool shows;
  } const cases[] = {
      {1.0f, 1.0f, true},    // first run ever
      {12.0f, 12.0f, true},  // equalled the best
      {12.0f, 15.0f, true},  // passed it (both written as the same value in play; the rule is >=)
      {12.0f, 11.0f, false},
      {12.0f, -1.0f, false},  // closed before
      {0.0f, 0.0f, false},
      {0.0f, 3.0f, false},  // a best of 0 never opens it
  };
  for (const Case& c : cases) {
    MenuRig r;
    r.t.prefs.setFloat(keys::Record, c.record);
    r.t.prefs.setFloat(keys::Record2, c.record2);
    r.build();
    r.t.frames(2);
    EXPECT_EQ(r.window->activeSelf(), c.shows) << c.record << " / " << c.record2;
  }
}

TEST(RecordMenu, ExitWritesRerAndTheWindowStaysClosed) {
  MenuRig r;
  r.t.prefs.setFloat(keys::Record, 7.0f);
  r.t.prefs.setFloat(keys::Record2, 7.0f);
  r.build();
  r.t.frames(2);
  ASSERT_TRUE(r.window->activeSelf());
  EXPECT_EQ(r.best->text, "7");
  EXPECT_EQ(r.windowBest->text, "7");

  r.close->click();
  // Exit() stores the menu's rer, by default -1. That is below the best of 7, so the opening rule
  // no longer holds.
  EXPECT_EQ(r.t.prefs.getFloat(keys::Record2), -1.0f);
  r.t.frames(5);
  EXPECT_FALSE(r.window->activeSelf());
}

TEST(RecordMenu, SceneMayCloseWithAnotherRer) {
  MenuRig r;
  r.t.prefs.setFloat(keys::Record, 4.0f);
  r.t.prefs.setFloat(keys::Record2, 4.0f);
  r.build();
  r.menu->rer = 0.0f;
  r.t.frames(1);
  r.close->click();
  EXPECT_EQ(r.t.prefs.getFloat(keys::Record2), 0.0f);
  // The value must stay a float in the store even when it is a whole number such as 0.
  EXPECT_EQ(kindOf(r.t.prefs.snapshot().at(std::string(keys::Record2))), PrefKind::Float);
}

}  // namespace
}  // namespace hx
