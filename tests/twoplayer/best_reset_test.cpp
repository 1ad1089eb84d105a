// The two-player best on the menu has a reset, behind a question: keeping it changes nothing,
// resetting deletes the stored best.
#include <gtest/gtest.h>

#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

TEST(TwoPlayerBest, ResetAsksFirst) {
  test::TestEngine t;
  t.prefs.setInt(keys::tut, 2);
  t.prefs.setInt(keys::Player2Int, 1);  // the menu shows the pair's best
  t.prefs.setFloat(keys::Record2P, 12.0f);
  registerScenes(*t);
  t->openScene(t->sceneIndex("Menu"));
  t.frames(30);
  Scene& menu = t->activeScene();
  const auto press = [&](const char* name) {
    GameObject* o = menu.find(name);
    ASSERT_NE(o, nullptr) << name;
    o->get<Button>()->click();
    t.frames(5);
  };
  ASSERT_TRUE(menu.find("Record2PlayerPanel")->activeInHierarchy());
  press("Reset2PBest");
  EXPECT_TRUE(menu.find("Reset2PWindow")->activeInHierarchy());
  EXPECT_TRUE(t.prefs.hasKey(keys::Record2P)) << "the first tap only asks";
  press("Reset2PNo");
  EXPECT_FALSE(menu.find("Reset2PWindow")->activeInHierarchy());
  EXPECT_EQ(t.prefs.getFloat(keys::Record2P), 12.0f);
  press("Reset2PBest");
  press("Reset2PYes");
  EXPECT_FALSE(t.prefs.hasKey(keys::Record2P));
  EXPECT_FALSE(menu.find("Reset2PWindow")->activeInHierarchy());
}

}  // namespace
}  // namespace hx
