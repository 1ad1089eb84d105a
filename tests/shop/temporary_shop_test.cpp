/*
 * Checks what the temporary shop sells and how its shopkeeper opens it. Purchases are made on a
 * bare component by calling its buy methods, which change the store at once, with no frame in
 * between. The opening is checked by time: a tap starts the animation immediately, and half a
 * second later the panel is shown and the character hidden. The last test taps through the real
 * shop screen, where closing must also cancel an opening that is still pending.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/keys.hpp"
#include "engine/widgets/animator.hpp"
#include "shop/shopkeeper.hpp"
#include "shop/temporary_shop.hpp"
#include "scenes/shop/shop_names.hpp"
#include "support/game_rig.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

struct Charge {
  const char* what;
  // The purchase under test, called twice in a row on the same shop.
  void (ShopVremenii::*buy)();
  std::string_view currency;
  int balance;
  std::string_view charge;
  int balanceAfter;  // after two purchases in a row
  int chargesAfter;
};

class TemporaryShop : public ::testing::TestWithParam<Charge> {};

// With 450 coins two purchases at 200 leave 50 and two charges. With exactly 200 the second is
// refused, so the balance stays at 0 with one charge. A negative balance buys nothing and is left
// as it was.
TEST_P(TemporaryShop, EachPurchaseTakesTheFullPriceOfItsOwnCurrency) {
  const Charge& c = GetParam();
  test::TestEngine t;
  t.prefs.setInt(c.currency, c.balance);
  // The other currency holds more than any price in the table, so a purchase that drew on it would
  // succeed and show up in the last check.
  t.prefs.setInt(c.currency == keys::coin ? keys::almaz : keys::coin, 1000);
  ShopVremenii* shop = nullptr;
  t.open([&shop](Scene& s) { shop = &s.create("TemporaryShop").add<ShopVremenii>(); });
  (shop->*c.buy)();
  (shop->*c.buy)();
  EXPECT_EQ(t.prefs.getInt(c.currency), c.balanceAfter);
  EXPECT_EQ(t.prefs.getInt(c.charge), c.chargesAfter);
  EXPECT_EQ(t.prefs.getInt(c.currency == keys::coin ? keys::almaz : keys::coin), 1000) << "the other currency";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemporaryShop,
    ::testing::Values(Charge{"time200", &ShopVremenii::buyTime, keys::coin, 200, keys::tim, 0, 1},
                      Charge{"time199", &ShopVremenii::buyTime, keys::coin, 199, keys::tim, 199, 0},
                      Charge{"timeTwice", &ShopVremenii::buyTime, keys::coin, 450, keys::tim, 50, 2},
                      Charge{"shrink200", &ShopVremenii::buyLitle, keys::coin, 200, keys::litl, 0, 1},
                      Charge{"armour300", &ShopVremenii::buyDef, keys::coin, 300, keys::def, 0, 1},
                      Charge{"armour299", &ShopVremenii::buyDef, keys::coin, 299, keys::def, 299, 0},
                      Charge{"keyTwice", &ShopVremenii::buyKey, keys::almaz, 60, keys::key, 0, 2},
                      Charge{"key29", &ShopVremenii::buyKey, keys::almaz, 29, keys::key, 29, 0},
                      Charge{"negativeCoins", &ShopVremenii::buyTime, keys::coin, -200, keys::tim, -200, 0}),
    [](const auto& i) { return std::string(i.param.what); });

TEST(TemporaryShopCharges, AHugeStockSaturatesInsteadOfWrapping) {
  test::TestEngine t;
  t.prefs.setInt(keys::coin, 1000);
  t.prefs.setInt(keys::tim, std::numeric_limits<std::int32_t>::max());
  ShopVremenii* shop = nullptr;
  t.open([&shop](Scene& s) { shop = &s.create("TemporaryShop").add<ShopVremenii>(); });
  // One more than 2147483647 would wrap to a negative stock, so the count stays where it is.
  shop->buyTime();
  EXPECT_EQ(t.prefs.getInt(keys::tim), std::numeric_limits<std::int32_t>::max());
}

struct Shopkeeper {
  test::TestEngine t;
  Aktivshopvremenii* keeper = nullptr;
  Animator* face = nullptr;
  GameObject* panel = nullptr;
  GameObject* character = nullptr;

  // The keeper component sits on the very character it hides when the shop opens, and the panel
  // starts hidden as the opening expects.
  Shopkeeper() {
    t.open([this](Scene& s) {
      panel = &s.create("TemporaryShopPanel");
      panel->setActive(false);
      character = &s.create("Shop Character");
      face = &character->add<Animator>();
      // The test reads the state name back as "skream", so the spelling here has to match the one
      // klick() plays.
      face->states = {{"idle", {Pose{}}, false, PoseEase::Linear, 0.0f, false, ""},
                      {"skream", {Pose{}, Pose{{}, 1.4f}}, true, PoseEase::OutBack, 0.5f, false, "idle"}};
      keeper = &character->add<Aktivshopvremenii>();
      keeper->shop = *panel;
      keeper->face = *face;
      keeper->charact = *character;
    });
    t.frames(1);
  }
};

TEST(TemporaryShopKeeper, ScreamsAtOnceAndOpensTheShopHalfASecondLater) {
  Shopkeeper k;
  k.keeper->klick();
  // Read before any frame runs: the tap itself switches the animation, and only the opening waits.
  EXPECT_EQ(k.face->current(), "skream");
  k.t.seconds(0.45);
  EXPECT_FALSE(k.panel->activeSelf());
  EXPECT_TRUE(k.character->activeSelf());
  k.t.seconds(0.1);
  EXPECT_TRUE(k.panel->activeSelf());
  EXPECT_FALSE(k.character->activeSelf());
}

TEST(TemporaryShopKeeper, RepeatedTapsOpenItOnceAndChangeNothingAfter) {
  Shopkeeper k;
  k.keeper->klick();
  // The taps come at 0 and 0.25 s, so their openings fall due at 0.5 and 0.75 s. The checks at
  // 0.55 and 0.85 s each follow one of them.
  k.t.seconds(0.25);
  k.keeper->klick();
  k.t.seconds(0.3);
  EXPECT_TRUE(k.panel->activeSelf());
  k.t.seconds(0.3);  // the second tap's opening lands on an open shop
  EXPECT_TRUE(k.panel->activeSelf());
  EXPECT_FALSE(k.character->activeSelf());
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// Done right after a shop opened by two taps: the second tap's opening does not bring it back.
TEST(TemporaryShopKeeper, DoneDropsAnOpeningStillOnItsWay) {
  test::GameRig r;
  r.open("Shop");
  r.frame(1.0f / 60.0f);
  r.tap(names::kShopCharacter);
  r.seconds(0.25);
  r.tap(names::kShopCharacter);
  r.seconds(0.3);
  ASSERT_TRUE(r.scene().find("TemporaryShop")->activeSelf());
  r.tap("CloseTemporaryShop");
  // The second tap's opening was due about 0.2 s after the shop closed, so this wait runs well
  // past it.
  r.seconds(0.6);
  EXPECT_FALSE(r.scene().find("TemporaryShop")->activeSelf());
  EXPECT_TRUE(r.scene().find("Shopkeeper")->activeSelf());
  // Closing drops only the openings already pending; a tap made afterwards must work as usual.
  r.tap(names::kShopCharacter);
  r.seconds(0.6);
  EXPECT_TRUE(r.scene().find("TemporaryShop")->activeSelf()) << "a new tap opens it again";
}

}  // namespace
}  // namespace hx
