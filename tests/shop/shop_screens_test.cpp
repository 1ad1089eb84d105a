// The shop and hero shop screens as built: their buttons reach the components they name.
#include <gtest/gtest.h>

#include <string>

#include "core/core_fixture.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/heroes/heroes_scene.hpp"
#include "scenes/shop/shop_scene.hpp"

namespace hx {
namespace {

// Opens a registered scene by name and runs two frames, so labels and buttons already reflect the
// store when open returns. Tests therefore set their preferences first.
struct Screens : test::CoreRig {
  void open(std::string_view scene) {
    registerScenes(*t);
    t->openScene(t->sceneIndex(scene));
    t.frames(2);
  }
  // Finds inactive objects too, which the checks on hidden panels and locks rely on. A name that
  // is not in the scene would dereference null.
  GameObject& object(const std::string& name) { return *t->activeScene().find(name); }
  Button& button(const std::string& name) { return *object(name).get<Button>(); }
  std::string text(const std::string& name) { return object(name).get<Label>()->text; }
};

TEST(ShopScreen, ARowBuysItsLevelAndShowsTheEffectAndTheLastLevelHidesItsButton) {
  Screens r;
  r.prefs.setInt(keys::coin, 500);
  for (auto k : {keys::lvllittle, keys::lvlarm, keys::lvltime}) r.prefs.setInt(k, 1);
  r.prefs.setInt(keys::MaxArmor, 1);
  // Replaces the 1 just written by the loop. Level 20 is the last for this row, so its buy button
  // gives way to the maximum mark.
  r.prefs.setInt(keys::lvltime, 20);
  r.open(kShopScene);
  EXPECT_EQ(r.text("ArmorRowEffect"), "shield takes 1 hit");
  EXPECT_FALSE(r.object("Buy Time Level").activeSelf());
  EXPECT_TRUE(r.object("TimeRowMax").activeSelf());
  EXPECT_FALSE(r.object("ArmorRowMax").activeSelf());

  // The step from level 1 costs all 500 coins and the next costs 2000, so with nothing left both
  // remaining buy buttons go dull.
  r.button("Buy Armor Level").click();
  r.t.frames(2);
  EXPECT_EQ(r.prefs.getInt(keys::coin), 0);
  EXPECT_EQ(r.text("ArmorRowLevel"), "2");
  EXPECT_EQ(r.text("ArmorRowPrice"), "2000");
  EXPECT_EQ(r.text("ArmorRowEffect"), "shield takes 2 hits");
  EXPECT_FALSE(r.button("Buy Armor Level").interactable);
  EXPECT_FALSE(r.button("Buy Shrink Level").interactable);
}

TEST(ShopScreen, TheEffectReadsInRussianWithItsCountedForm) {
  Screens r;
  r.prefs.setString(keys::lang, "ru");
  r.prefs.setInt(keys::MaxArmor, 3);
  // The effect shown is one second below the stored value, 14 for 15, whereas the armour count is
  // shown as stored.
  r.prefs.setInt(keys::MaxTimeLittle, 15);
  r.open(kShopScene);
  EXPECT_EQ(r.text("ArmorRowEffect"), "щит держит 3 удара");
  EXPECT_EQ(r.text("ShrinkRowEffect"), "сжатие длится 14 с");
}

TEST(ShopScreen, TheShopkeeperOpensTheTemporaryShopHalfASecondAfterTheTapAndItSells) {
  Screens r;
  r.prefs.setInt(keys::coin, 700);
  r.prefs.setInt(keys::almaz, 30);
  r.open(kShopScene);
  EXPECT_FALSE(r.object("TemporaryShop").activeSelf());
  r.button("Shop Character").click();
  // The two waits, 0.45 s and then 0.1 s, put the checks on either side of the half-second mark.
  r.t.seconds(0.45);
  EXPECT_FALSE(r.object("TemporaryShop").activeSelf());
  r.t.seconds(0.1);
  ASSERT_TRUE(r.object("TemporaryShop").activeSelf());
  EXPECT_FALSE(r.object("Shopkeeper").activeSelf());

  // The three charges cost 200 + 200 + 300 = 700 coins, the whole balance. The first key takes all
  // 30 crystals, so the second click must be refused and leave one key.
  for (const char* b : {"Buy Time Charge", "Buy Shrink Charge", "Buy Armor Charge", "Buy Key", "Buy Key"})
    r.button(b).click();
  r.t.frames(1);
  EXPECT_EQ(r.prefs.getInt(keys::coin), 0);
  EXPECT_EQ(r.prefs.getInt(keys::almaz), 0);
  EXPECT_EQ(r.prefs.getInt(keys::tim), 1);
  EXPECT_EQ(r.prefs.getInt(keys::litl), 1);
  EXPECT_EQ(r.prefs.getInt(keys::def), 1);
  EXPECT_EQ(r.prefs.getInt(keys::key), 1);
  EXPECT_EQ(r.text("KeyOwned"), "you have 1");

  // Done closes the shop and the shopkeeper comes back for another visit.
  r.button("CloseTemporaryShop").click();
  EXPECT_FALSE(r.object("TemporaryShop").activeSelf());
  EXPECT_TRUE(r.object("Shopkeeper").activeSelf());
}

TEST(HeroScreen, BuyingAndChoosingAHeroWritesItsLevelNumberAndFreeCharges) {
  Screens r;
  r.prefs.setInt(keys::almaz, 1000);
  // Hero 1 starts as the choice, so the tick has to leave its card as well as appear on card 4.
  r.prefs.setInt(keys::nrhero, 1);
  r.open(kHeroesScene);
  EXPECT_FALSE(r.button("Hero 4 Choose").interactable);
  EXPECT_TRUE(r.object("HeroCard1Tick").activeSelf());
  EXPECT_EQ(r.text("HeroCard4Price"), "1000");  // two stars

  // Two stars at level 1 cost 1 * 2 * 500 = 1000, the whole balance. The stored level becomes 2,
  // shown as 1, so choosing gives one level's worth of charges.
  r.button("Hero 4 Buy").click();
  r.t.frames(2);
  EXPECT_EQ(r.prefs.getInt(keys::lvlhero(4)), 2);
  EXPECT_EQ(r.prefs.getInt(keys::almaz), 0);
  EXPECT_EQ(r.text("HeroCard4Level"), "1");
  ASSERT_TRUE(r.button("Hero 4 Choose").interactable);
  r.button("Hero 4 Choose").click();
  r.t.frames(2);
  EXPECT_EQ(r.prefs.getInt(keys::nrhero), 4);
  EXPECT_EQ(r.prefs.getInt(keys::litlhero), 2);
  EXPECT_EQ(r.prefs.getInt(keys::timhero), 1);
  EXPECT_EQ(r.prefs.getInt(keys::defhero), 1);
  EXPECT_TRUE(r.object("HeroCard4Tick").activeSelf());
  EXPECT_FALSE(r.object("HeroCard1Tick").activeSelf());
  EXPECT_FALSE(r.object("HeroCard4Lock").activeSelf());
  EXPECT_TRUE(r.object("HeroCard5Lock").activeSelf());
}

TEST(HeroScreen, TamperedChoiceAndLevelsStillShowASaneScreen) {
  Screens r;
  r.prefs.setInt(keys::nrhero, 12);
  r.prefs.setInt(keys::lvlhero(7), 1'000'000'000);
  r.prefs.setInt(keys::almaz, -5);
  r.open(kHeroesScene);
  // Choice 12 matches no hero, and on the real screen no card is ticked in that case.
  for (int n = 1; n <= 11; ++n) EXPECT_FALSE(r.object("HeroCard" + std::to_string(n) + "Tick").activeSelf());
  EXPECT_EQ(r.text("HeroCard7Price"), "2147483647");
  EXPECT_EQ(r.text("HeroCard7Level"), "999999999");
  r.button("Hero 7 Choose").click();
  // The shown level 999999999 times this hero's shrink stat would pass the 32-bit limit, so the
  // charge is held at the largest value.
  EXPECT_EQ(r.prefs.getInt(keys::litlhero), 2147483647);
}

TEST(MenuHero, TheHeroesEntryShowsTheChosenHeroAndFollowsTheChoice) {
  for (const auto& [stored, shown] : {std::pair{6, 6}, std::pair{0, 1}, std::pair{12, 1}}) {
    Screens r;
    r.prefs.setInt(keys::nrhero, stored);
    r.open("Menu");
    GameObject& bodies = r.object("ChosenHero");
    int visible = 0;
    for (GameObject* c : bodies.children())
      if (c->activeSelf()) visible = visible ? -1 : std::stoi(c->name().substr(3));
    EXPECT_EQ(visible, shown) << "nrhero " << stored;
  }
}

}  // namespace
}  // namespace hx
