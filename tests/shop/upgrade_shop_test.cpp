/*
 * Drives the upgrade shop through a real test engine and checks what it leaves in prefs, labels
 * and buttons. ShopRig builds the scene around one Shop, while keysOf maps a Row to the prefs
 * keys, step, handler and button that belong to it, so one parameterized body covers all three
 * rows. Tests write prefs first, then call open(), which runs one frame, and only then read the
 * screen or call a buy method. Prices follow level squared times 500.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "shop/upgrade_shop.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

enum class Row { Little, Armor, Time };

// What sets one shop row apart. The step is how much a single purchase adds to the effect value,
// and buy is a member pointer, so it needs a Shop instance to be called on.
struct RowKeys {
  std::string_view level, effect;
  int step;
  void (Shop::*buy)();
  const char* button;
};

RowKeys keysOf(Row r) {
  switch (r) {
    case Row::Little: return {keys::lvllittle, keys::MaxTimeLittle, 5, &Shop::LittleButton, "BuyLittle"};
    case Row::Armor: return {keys::lvlarm, keys::MaxArmor, 1, &Shop::ArmorButton, "BuyArmor"};
    case Row::Time: return {keys::lvltime, keys::MaxTime, 2, &Shop::TimeButton, "BuyTime"};
  }
  // Reached only for a value outside the enum; the buy pointer is then null and must not be
  // called.
  return {};
}

// The shop with its six labels and three buttons, at first-run levels unless a test says otherwise.
struct ShopRig {
  test::TestEngine t;
  Prefs& p = t.prefs;
  Shop* shop = nullptr;

  // Objects are looked up by name later, so the names created here must match those in keysOf and
  // in the tests. The closing frame lets the shop update before anything is read.
  void open() {
    t.open([this](Scene& s) {
      shop = &s.create("Shop").add<Shop>();
      auto label = [&s](const char* name) { return Ref<Label>(s.create(name).add<Label>()); };
      shop->textLvlLittle = label("LvlLittle");
      shop->textPriceLittle = label("PriceLittle");
      shop->textLvlArmor = label("LvlArmor");
      shop->textPriceArmor = label("PriceArmor");
      shop->textLvlTime = label("LvlTime");
      shop->textPriceTime = label("PriceTime");
      shop->buttonLittle = s.create("BuyLittle");
      shop->buttonArmor = s.create("BuyArmor");
      shop->buttonTime = s.create("BuyTime");
      for (const char* b : {"BuyLittle", "BuyArmor", "BuyTime"}) s.find(b)->add<Button>();
    });
    t.frames(1);
  }
  // Leaves coin and sk1 unset; a test that depends on them writes them itself.
  void firstRun() {
    for (auto k : {keys::lvllittle, keys::lvlarm, keys::lvltime}) p.setInt(k, 1);
    p.setInt(keys::MaxTimeLittle, 10);
    p.setInt(keys::MaxArmor, 1);
    p.setInt(keys::MaxTime, 5);
  }
  GameObject& object(const char* name) { return *t->activeScene().find(name); }
  Button& button(const char* name) { return *object(name).get<Button>(); }
  std::string text(const char* name) { return object(name).get<Label>()->text; }
};

struct Purchase {
  // Becomes the test name suffix, so it must be unique and hold only characters GoogleTest accepts
  // in names.
  const char* what;
  Row row;
  int level;
  int coins;
  bool interactable;
  bool bought;
};

class UpgradeShopPurchase : public ::testing::TestWithParam<Purchase>, public ShopRig {};

TEST_P(UpgradeShopPurchase, PaysThePriceOfTheShownLevelOrChangesNothing) {
  const Purchase& c = GetParam();
  const RowKeys k = keysOf(c.row);
  firstRun();
  p.setInt(k.level, c.level);
  // A start value of 100 shows that the step is added to what is stored: armor ends at 101, time
  // at 102, little at 105.
  p.setInt(k.effect, 100);
  p.setInt(keys::coin, c.coins);
  p.setInt(keys::sk1, c.level % 2);  // already 1 for odd levels: written again, not toggled
  open();
  EXPECT_EQ(button(k.button).interactable, c.interactable);

  (shop->*k.buy)();
  const bool bought = c.bought;
  // At level 3 the price is 9 * 500 = 4500, so 5000 coins leave 500. At level 0 the price is 0 and
  // the 7 coins stay.
  EXPECT_EQ(p.getInt(keys::coin), bought ? c.coins - c.level * c.level * 500 : c.coins);
  EXPECT_EQ(p.getInt(k.level), c.level + (bought ? 1 : 0));
  EXPECT_EQ(p.getInt(k.effect), 100 + (bought ? k.step : 0));
  EXPECT_EQ(p.getInt(keys::sk1), bought ? 1 : c.level % 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeShopPurchase,
    ::testing::Values(Purchase{"littleExact", Row::Little, 1, 500, true, true},
                      Purchase{"littleShort", Row::Little, 1, 499, false, false},
                      Purchase{"armorLevel2", Row::Armor, 2, 2000, true, true},
                      Purchase{"armorLevel2Short", Row::Armor, 2, 1999, false, false},
                      Purchase{"timeLevel3", Row::Time, 3, 5000, true, true},
                      Purchase{"timeLevel10", Row::Time, 10, 50000, true, true},
                      Purchase{"littleLevel19", Row::Little, 19, 180500, true, true},
                      Purchase{"littleLevel19Short", Row::Little, 19, 180499, false, false},
                      // Tampered balances and levels: no wrap, no negative price.
                      Purchase{"negativeCoins", Row::Armor, 1, -5, false, false},
                      Purchase{"levelZeroIsFree", Row::Armor, 0, 7, true, true}),
    [](const auto& i) { return std::string(i.param.what); });

TEST(UpgradeShopLabels, ShowLevelAndTheSquaredPrice) {
  ShopRig r;
  r.firstRun();
  r.p.setInt(keys::lvlarm, 3);
  r.p.setInt(keys::lvltime, 10);
  r.open();
  EXPECT_EQ(r.text("LvlLittle"), "1");
  EXPECT_EQ(r.text("PriceLittle"), "500");
  EXPECT_EQ(r.text("LvlArmor"), "3");
  EXPECT_EQ(r.text("PriceArmor"), "4500");
  EXPECT_EQ(r.text("LvlTime"), "10");
  EXPECT_EQ(r.text("PriceTime"), "50000");
}

TEST(UpgradeShopCap, NineteenPurchasesReachLevel20AndHideOnlyThatRowsButton) {
  ShopRig r;
  r.firstRun();
  // Levels 1 to 19 cost 2470 * 500 = 1,235,000 coins together, so the balance never limits the
  // loop.
  r.p.setInt(keys::coin, std::numeric_limits<std::int32_t>::max());
  r.open();
  for (int i = 0; i < 19; ++i) {
    r.shop->ArmorButton();
    r.t.frames(1);
  }
  EXPECT_EQ(r.p.getInt(keys::lvlarm), 20);
  EXPECT_EQ(r.p.getInt(keys::MaxArmor), 20);
  EXPECT_FALSE(r.object("BuyArmor").activeSelf());
  EXPECT_TRUE(r.object("BuyLittle").activeSelf());
  EXPECT_TRUE(r.object("BuyTime").activeSelf());
  EXPECT_EQ(r.p.getInt(keys::lvllittle), 1);
}

TEST(UpgradeShopTampered, HugeLevelsHideTheButtonAndPriceWithoutWrapping) {
  ShopRig r;
  r.firstRun();
  r.p.setInt(keys::lvlarm, 999);
  // The squared price would be 5e20, beyond even 64 bits, so the expected price is the int32
  // maximum. Level 999 still fits: 998001 * 500 = 499000500.
  r.p.setInt(keys::lvltime, 1'000'000'000);
  r.p.setInt(keys::coin, 1000);
  r.open();
  EXPECT_FALSE(r.object("BuyArmor").activeSelf());
  EXPECT_EQ(r.text("PriceArmor"), "499000500");
  EXPECT_EQ(r.shop->pricetime, std::numeric_limits<std::int32_t>::max());
  // Calls the handler directly, so the refusal has to come from the shop's own price check, not
  // from the button's state.
  r.shop->TimeButton();
  EXPECT_EQ(r.p.getInt(keys::coin), 1000);
  EXPECT_EQ(r.p.getInt(keys::lvltime), 1'000'000'000);
}

}  // namespace
}  // namespace hx
