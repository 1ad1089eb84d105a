/*
 * Checks the menu panel that compares the stored best of the pair with the latest run and opens a
 * window when the latest reached it. Stored values go in before the panel is built; two frames
 * then let it read them and fill its label.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/twoplayer/two_player_record_panel.hpp"
#include "support/test_engine.hpp"
#include "twoplayer/menu_best_score.hpp"

namespace hx {
namespace {

struct MenuPanel {
  test::TestEngine t;
  void open() {
    t.open([](Scene& s) { buildTwoPlayerRecordPanel(s, true); });
    t.frames(2);
  }
  bool window() { return t->activeScene().find("NewRecord2PWindew")->activeSelf(); }
  std::string best() { return t->activeScene().find("textRecord2P")->get<Label>()->text; }
  Button& close() { return *t->activeScene().find("CloseNewRecord2P")->get<Button>(); }
};

TEST(TwoPlayerMenuRecord, TheWindowOpensWhenTheLatestRunReachedTheBest) {
  struct Case {
    float best, latest;  // < 0: key absent
    bool window;
  } const cases[] = {{5.0f, 5.0f, true}, {5.0f, 7.0f, true},  {5.0f, 3.0f, false},
                     {0.0f, 0.0f, false}, {5.0f, -1.0f, false}, {-1.0f, -1.0f, false}};
  for (const Case& c : cases) {
    MenuPanel m;
    if (c.best >= 0.0f) m.t.prefs.setFloat(keys::Record2P, c.best);
    if (c.latest >= 0.0f) m.t.prefs.setFloat(keys::Record22P, c.latest);
    m.open();
    EXPECT_EQ(m.window(), c.window) << c.best << " " << c.latest;
    EXPECT_EQ(m.best(), std::to_string(static_cast<int>(std::max(c.best, 0.0f))));
    EXPECT_TRUE(m.t.prefs.hasKey(keys::Record2P)) << "a missing best is stored as 0";
  }
}

// Minus one lies below any best the panel stores, so the comparison fails on later frames and the
// window cannot reopen.
TEST(TwoPlayerMenuRecord, ClosingWritesMinusOneAndTheWindowStaysShut) {
  MenuPanel m;
  m.t.prefs.setFloat(keys::Record2P, 5.0f);
  m.t.prefs.setFloat(keys::Record22P, 5.0f);
  m.open();
  ASSERT_TRUE(m.window());
  m.close().click();
  EXPECT_EQ(m.t.prefs.getFloat(keys::Record22P), -1.0f);
  m.t.frames(5);
  EXPECT_FALSE(m.window());
}

TEST(TwoPlayerMenuRecord, ResetForgetsTheBest) {
  MenuPanel m;
  m.t.prefs.setFloat(keys::Record2P, 9.0f);
  m.open();
  EXPECT_EQ(m.best(), "9");
  m.t->activeScene().findComponent<Record2PlayerMenu>()->Reset();
  // Checked straight after the call, before further frames run; the label is read after two more
  // and shows the missing best as 0.
  EXPECT_FALSE(m.t.prefs.hasKey(keys::Record2P));
  m.t.frames(2);
  EXPECT_EQ(m.best(), "0");
}

}  // namespace
}  // namespace hx
