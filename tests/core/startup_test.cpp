/*
 * Runs the game's registered scenes from launch and checks which menu follows the loading scene,
 * what the first visit stores, and how scene loads behave. The stored tutorial progress picks the
 * menu, so it is written before the wait ends. Simulated seconds stand in for real waiting, and a
 * requested load needs a frame before the active scene changes.
 */
#include <gtest/gtest.h>

#include "core/energy_refill_clock.hpp"
#include "core/tutorial_menu_balances.hpp"
#include "core_fixture.hpp"
#include "engine/core/engine.hpp"

namespace hx {
namespace {

struct Startup : ::testing::Test, test::CoreRig {};

TEST_F(Startup, EmptyStoreOpensTheTutorialMenuAfterSixSeconds) {
  launch();
  EXPECT_EQ(t->activeScene().index(), 0);
  // 5.9 s and then 6.1 s in total bracket the six-second wait from both sides.
  t.seconds(5.9);
  EXPECT_EQ(active(), "Loading");
  t.seconds(0.2);
  EXPECT_EQ(active(), "Menu 1");
}

TEST_F(Startup, PassedTutorialOpensTheMainMenuWithItsDefaults) {
  prefs.setInt(keys::tut, 2);
  launch();
  t.seconds(6.1);
  ASSERT_EQ(active(), "Menu");
  EXPECT_EQ(prefs.getInt(keys::coin), 500);
  EXPECT_EQ(prefs.getInt(keys::almaz), 0);
  EXPECT_EQ(prefs.getInt(keys::energy), 100);
  EXPECT_EQ(prefs.getInt(keys::maxenergy), 100);
}

// A new player who lingers in the tutorial menu past an energy point, then opens the main
// menu, finds the full first-run meter; the tutorial menu shows the balances to come.
TEST_F(Startup, LingeringInTheTutorialMenuKeepsTheFirstRunBalances) {
  launch();
  t.seconds(6.1);
  ASSERT_EQ(active(), "Menu 1");
  auto* tutorial = t->activeScene().findComponent<Menu1>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->textMoney->text, "500");
  EXPECT_EQ(tutorial->textCrystal->text, "0");
  // Longer than the 179 s countdown, so a point falls due while no cap is stored. If it were
  // written, the main menu would find an energy key and keep that small value instead of giving
  // the first-run 100.
  t.seconds(200.0);
  EXPECT_FALSE(prefs.hasKey(keys::energy));
  t->loadScene("Menu");
  t.frames(2);
  ASSERT_EQ(active(), "Menu");
  EXPECT_EQ(energy(), 100);
  EXPECT_EQ(prefs.getInt(keys::maxenergy), 100);
  EXPECT_EQ(prefs.getInt(keys::coin), 500);
  // Once the cap exists the running points count as before.
  prefs.setInt(keys::energy, 50);
  // 180 s covers one full countdown whatever stage it had reached, so 50 becomes 51.
  t.seconds(180.0);
  EXPECT_EQ(energy(), 51);
}

// Bonus1 to Bonus8 take indexes 3 to 10, and both menus come after them. Code that loads by number
// depends on this order.
TEST_F(Startup, SceneListHasTheFixedIndexesAndNames) {
  launch();
  EXPECT_EQ(t->sceneIndex("Survival"), 1);
  EXPECT_EQ(t->sceneIndex("TwoPlayers"), 2);
  EXPECT_EQ(t->sceneIndex("Bonus1"), 3);
  EXPECT_EQ(t->sceneIndex("Bonus8"), 10);
  EXPECT_GT(t->sceneIndex("Menu"), 10);
  EXPECT_GT(t->sceneIndex("Menu 1"), 10);
  // Every scene builds and runs a frame.
  for (int i = 0; i < t->sceneCount(); ++i) {
    t->openScene(i);
    t.frames(2);
    // The index must be unchanged after two frames, so a scene that at once sends the player
    // elsewhere fails here.
    EXPECT_EQ(t->activeScene().index(), i);
  }
}

TEST_F(Startup, UnknownSceneIsReportedAndTheCurrentSceneKeepsRunning) {
  launch();
  t->loadScene("Menu");
  t.frames(1);
  // An index past the end, a negative index and an unknown name. The unary plus turns each lambda
  // into a plain function pointer, giving the list a single element type.
  for (auto load : {+[](Engine& e) { return e.loadScene(99); }, +[](Engine& e) { return e.loadScene(-1); },
                    +[](Engine& e) { return e.loadScene("Menu 2"); }}) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(load(*t));
    // Ends the capture before the next pass starts one, as GoogleTest allows a single stderr
    // capture at a time.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("staying in \"Menu\""), std::string::npos) << err;
    t.frames(3);
    EXPECT_EQ(active(), "Menu");
  }
}

TEST_F(Startup, OneScreenManagerAcrossLoadsOfItsScene) {
  launch();
  t.frames(2);
  EXPECT_TRUE(t.device.screenOn);
  for (int again = 0; again < 3; ++again) {
    // Loading the first scene again must not add a second manager: one stays in the persistent
    // scene, and none is left in the active one.
    t->loadScene(0);
    t.frames(2);
    EXPECT_EQ(t->persistentScene().findComponents<ScreenManager>().size(), 1u);
    EXPECT_EQ(t->activeScene().findComponents<ScreenManager>().size(), 0u);
  }
  t->loadScene("Menu");
  t.frames(2);
  EXPECT_EQ(t->persistentScene().findComponents<ScreenManager>().size(), 1u);
}

}  // namespace
}  // namespace hx
