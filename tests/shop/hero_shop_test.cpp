/*
 * Checks the hero cards, from price and caption to buying and choosing, and the rule that shows
 * one of eleven objects for the chosen hero. Most tests fill the preference store, open a small
 * scene with the components wired by hand, run frames, and then call the handlers directly and
 * compare the store and labels. A stored level is one above the level shown: 1 or less means not
 * owned, and 2 is shown as 1. The last test taps through the full hero screen instead.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "heroes/chosen_hero_body.hpp"
#include "heroes/hero_buy_button.hpp"
#include "heroes/hero_card.hpp"
#include "heroes/hero_choice.hpp"
#include "scenes/shop/shop_names.hpp"
#include "support/game_rig.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// One hero card (number 3 unless set), with both of its components wired as the scene wires them.
struct CardRig {
  test::TestEngine t;
  // Bound to the store inside t, so t has to stay declared before it.
  Prefs& p = t.prefs;
  ShopHeroall* card = nullptr;
  Shopbutthero* buy = nullptr;
  Label* level = nullptr;
  Label* price = nullptr;
  Label* caption = nullptr;
  Button* choose = nullptr;
  Button* buyButton = nullptr;

  // Preferences a test needs must be set before this call, because the language and level are
  // already in use when its two frames have run. It overwrites any language set earlier with lang.
  void open(int number = 3, int star = 2, std::string_view lang = "en") {
    p.setString(keys::lang, lang);
    t.open([&](Scene& s) {
      GameObject& o = s.create("Card");
      card = &o.add<ShopHeroall>();
      buy = &o.add<Shopbutthero>();
      level = &s.create("Level", &o).add<Label>();
      price = &s.create("Price", &o).add<Label>();
      caption = &s.create("Caption", &o).add<Label>();
      // Stands for the text a scene author typed; it must survive when the language is neither
      // English nor Russian.
      caption->text = "scene text";
      choose = &s.create("Choose", &o).add<Button>();
      buyButton = &s.create("Buy", &o).add<Button>();
      // The card and the buy button each work out their own price, so both need the same number
      // and star or they would disagree on the label they share.
      card->number = buy->number = number;
      card->star = buy->star = star;
      // Charges per shown level, picked to differ so that a mix-up between the three stored keys
      // would show.
      card->statLitl = 2;
      card->statTime = 1;
      card->statDef = 3;
      card->textlvl = *level;
      card->pricetext = *price;
      card->select = *choose;
      buy->textup = *caption;
      buy->pricetext = *price;
      buy->butBuy = *buyButton;
    });
    t.frames(2);
  }
};

struct Price {
  const char* what;
  int stored;  // -1: no key
  int star;
  int price;
};

class HeroPrice : public ::testing::TestWithParam<Price> {};

// A missing, zero or negative level counts as 1, so -50 with two stars costs 1 * 2 * 500 = 1000.
// Level 5 with six stars gives 5 * 6 * 500 = 15000. A billion with two stars would be 10^12, which
// does not fit 32 bits, so the price stops at 2147483647.
TEST_P(HeroPrice, IsStoredLevelTimesStarTimes500) {
  const Price& c = GetParam();
  CardRig r;
  // Only -1 means that no key is written; other negative values, such as -50, are stored as they
  // are.
  if (c.stored >= 0 || c.stored < -1) r.p.setInt(keys::lvlhero(3), c.stored);
  r.open(3, c.star);
  EXPECT_EQ(r.card->price, c.price);
  EXPECT_EQ(r.buy->price, c.price);
  EXPECT_EQ(r.price->text, std::to_string(c.price));
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroPrice,
                         ::testing::Values(Price{"freshStar1", -1, 1, 500}, Price{"buyStar2", 1, 2, 1000},
                                           Price{"levelUpStar2", 2, 2, 2000}, Price{"level5Star6", 5, 6, 15000},
                                           // Tampered: a huge level stays a positive price, below 1 reads as not owned.
                                           Price{"billion", 1'000'000'000, 2, std::numeric_limits<std::int32_t>::max()},
                                           Price{"zero", 0, 2, 1000}, Price{"negative", -50, 2, 1000}),
                         [](const auto& i) { return std::string(i.param.what); });

// The starter hero, chosen before anything is bought, is owned from the start: on a new store,
// and on one whose card already wrote it as not owned.
TEST(HeroCard, TheStarterHeroIsOwned) {
  // In both cases the level ends up as 2, shown as 1. The next price is then 2 * 1 * 500 = 1000,
  // which the balance just covers, and the purchase stores 3.
  for (const int stored : {-1, 1}) {
    SCOPED_TRACE(stored);
    CardRig r;
    if (stored >= 0) r.p.setInt(keys::lvlhero(kStarterHero), stored);
    r.p.setInt(keys::almaz, 1000);
    r.open(kStarterHero, 1);
    EXPECT_EQ(r.level->text, "1");
    EXPECT_EQ(r.caption->text, "Up for");
    EXPECT_EQ(r.price->text, "1000");
    EXPECT_TRUE(r.choose->interactable);
    r.buy->lvlupim();
    r.t.frames(2);
    EXPECT_EQ(r.p.getInt(keys::lvlhero(kStarterHero)), 3);
    EXPECT_EQ(r.level->text, "2");
  }
}

TEST(HeroCard, AFreshCardIsNotOwnedThenBuyingOwnsItAndLevellingRaisesIt) {
  CardRig r;
  // Enough for two purchases at two stars: 1 * 2 * 500 = 1000 leaves 2500, then 2 * 2 * 500 = 2000
  // leaves 500. The third would cost 3000.
  r.p.setInt(keys::almaz, 3500);
  r.open();
  EXPECT_EQ(r.p.getInt(keys::lvlhero(3)), 1) << "the card writes the missing key";
  EXPECT_EQ(r.level->text, "0");
  EXPECT_EQ(r.caption->text, "Buy for");
  EXPECT_FALSE(r.choose->interactable);

  r.buy->lvlupim();
  r.t.frames(2);
  EXPECT_EQ(r.p.getInt(keys::almaz), 2500);
  EXPECT_EQ(r.level->text, "1");
  EXPECT_EQ(r.caption->text, "Up for");
  EXPECT_TRUE(r.choose->interactable);

  r.buy->lvlupim();
  r.t.frames(2);
  EXPECT_EQ(r.p.getInt(keys::almaz), 500);
  EXPECT_EQ(r.p.getInt(keys::lvlhero(3)), 3);
  // Short of the next price: the button goes dull and stays so even when crystals arrive.
  EXPECT_FALSE(r.buyButton->interactable);
  r.p.setInt(keys::almaz, 100000);
  r.t.frames(2);
  EXPECT_FALSE(r.buyButton->interactable);
  // Calls the handler past the dull button. The balance of 100000 covers the 3000 due at stored
  // level 3, so the level still rises to 4.
  r.buy->lvlupim();
  EXPECT_EQ(r.p.getInt(keys::lvlhero(3)), 4) << "the handler tests the balance itself";
}

TEST(HeroCard, UnaffordableBuyChangesNothing) {
  CardRig r;
  // One crystal short of the 1000 that a first purchase costs at two stars.
  r.p.setInt(keys::almaz, 999);
  r.open();
  r.buy->lvlupim();
  EXPECT_EQ(r.p.getInt(keys::almaz), 999);
  EXPECT_EQ(r.p.getInt(keys::lvlhero(3)), 1);
}

TEST(HeroCard, BuyingATamperedLevelEndsOwned) {
  CardRig r;
  r.p.setInt(keys::lvlhero(3), -7);
  r.p.setInt(keys::almaz, 1000);
  r.open();
  r.buy->lvlupim();
  // The purchase is priced as a first one, at 1000, and must store 2. Adding one to -7 would give
  // -6, so the player would have paid and still not own the hero.
  EXPECT_EQ(r.p.getInt(keys::lvlhero(3)), 2);
  EXPECT_EQ(r.p.getInt(keys::almaz), 0);
}

struct Caption {
  const char* what;
  std::string_view lang;
  int stored;
  const char* text;
};

class HeroCaption : public ::testing::TestWithParam<Caption> {};

// Stored level 1 asks for a purchase and a higher one offers an upgrade. German has no caption of
// its own here, so the label keeps what the scene gave it.
TEST_P(HeroCaption, FollowsLanguageAndOwnership) {
  const Caption& c = GetParam();
  CardRig r;
  r.p.setInt(keys::lvlhero(3), c.stored);
  r.open(3, 2, c.lang);
  EXPECT_EQ(r.caption->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroCaption,
                         ::testing::Values(Caption{"enFresh", "en", 1, "Buy for"}, Caption{"enOwned", "en", 2, "Up for"},
                                           Caption{"ruFresh", "ru", 1, "Купить за"},
                                           Caption{"ruOwned", "ru", 4, "Улучшить за"},
                                           Caption{"otherKeepsText", "de", 4, "scene text"}),
                         [](const auto& i) { return std::string(i.param.what); });

TEST(HeroChoice, ViborWritesStatsTimesShownLevel) {
  CardRig r;
  r.p.setInt(keys::lvlhero(3), 4);  // shown level 3
  r.open();
  // Each charge is the card's stat times the shown level 3: 2 * 3 = 6, 1 * 3 = 3 and 3 * 3 = 9.
  r.card->Vibor();
  EXPECT_EQ(r.p.getInt(keys::litlhero), 6);
  EXPECT_EQ(r.p.getInt(keys::timhero), 3);
  EXPECT_EQ(r.p.getInt(keys::defhero), 9);

  // A tampered huge level saturates the charges instead of wrapping them negative.
  r.p.setInt(keys::lvlhero(3), std::numeric_limits<std::int32_t>::max());
  r.t.frames(2);
  // The shown level is now 2147483646, and three times that does not fit 32 bits, so the stored
  // charge stops at the largest value.
  r.card->Vibor();
  EXPECT_EQ(r.p.getInt(keys::defhero), std::numeric_limits<std::int32_t>::max());
}

// ShopHero's ticks and NumberHerolob's bodies: eleven objects, the first shown as the scene places them.
struct ElevenRig {
  test::TestEngine t;
  std::array<GameObject*, 11> objects{};
  ShopHero* shop = nullptr;
  NumberHerolob* follow = nullptr;

  // Pairs by position: the reference at index i gets the object for hero i + 1. The objects must
  // exist already, and the list has to be in hero order.
  void wire(std::array<ObjectRef*, 11> refs) {
    for (std::size_t i = 0; i < 11; ++i) *refs[i] = *objects[i];
  }
  // Adds just one of the two components, so either shop or follow stays null afterwards.
  void open(bool following) {
    t.open([&](Scene& s) {
      for (std::size_t i = 0; i < 11; ++i) {
        objects[i] = &s.create("Obj" + std::to_string(i + 1));
        objects[i]->setActive(i == 0);
      }
      GameObject& o = s.create("Chooser");
      if (following) {
        follow = &o.add<NumberHerolob>();
        auto& f = *follow;
        wire({&f.car1, &f.car2, &f.car3, &f.car4, &f.car5, &f.car6, &f.car7, &f.car8, &f.car9, &f.car10, &f.car11});
      } else {
        shop = &o.add<ShopHero>();
        auto& f = *shop;
        wire({&f.tick1, &f.tick2, &f.tick3, &f.tick4, &f.tick5, &f.tick6, &f.tick7, &f.tick8, &f.tick9, &f.tick10,
                 &f.tick11});
      }
    });
    t.frames(2);
  }
  // Gives the hero number, 1 to 11, when exactly one object is active. Otherwise the result is
  // minus the count, so three active objects give -3 and none gives 0, and neither can pass for a
  // hero.
  int shown() const {
    int n = 0, which = 0;
    for (std::size_t i = 0; i < 11; ++i)
      if (objects[i]->activeSelf()) ++n, which = static_cast<int>(i) + 1;
    return n == 1 ? which : -n;
  }
};

struct Choice {
  const char* what;
  int stored;  // -1: no key
  int shown;   // the one object shown; 1 is the scene's own first state
};

class ElevenWayRule : public ::testing::TestWithParam<Choice> {};

TEST_P(ElevenWayRule, ShowsTheChosenBodyAloneOrLeavesThemAsTheyWere) {
  const Choice& c = GetParam();
  // The bodies and the ticks obey the same rule, so each case runs on a new rig for both. A choice
  // outside 1 to 11 leaves the first object showing, as the scene placed it.
  for (bool following : {true, false}) {
    ElevenRig r;
    if (c.stored >= 0) r.t.prefs.setInt(keys::nrhero, c.stored);
    r.open(following);
    EXPECT_EQ(r.shown(), c.shown) << (following ? "bodies" : "ticks");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ElevenWayRule,
                         ::testing::Values(Choice{"eleven", 11, 11}, Choice{"four", 4, 4}, Choice{"zero", 0, 1},
                                           Choice{"twelve", 12, 1}, Choice{"missing", -1, 1}),
                         [](const auto& i) { return std::string(i.param.what); });

TEST(HeroChoice, TheBodiesFollowAChoiceAndTheHandlerRecordsIt) {
  ElevenRig bodies;
  bodies.open(true);
  EXPECT_EQ(bodies.t.prefs.getInt(keys::nrhero), 1) << "a missing choice is written as hero 1";

  ElevenRig ticks;
  ticks.open(false);
  (ticks.shop->*heroHandler(7))();
  ticks.t.frames(2);
  EXPECT_EQ(ticks.t.prefs.getInt(keys::nrhero), 7);
  EXPECT_EQ(ticks.shown(), 7);
  // Valid numbers are 1 to 11. Outside them the result is a null member pointer, which a caller
  // must test for before calling through it.
  EXPECT_EQ(heroHandler(0), nullptr);
  EXPECT_EQ(heroHandler(12), nullptr);
}

TEST(HeroChoice, SetOnceBodiesKeepTheHeroTheyStartedWith) {
  test::TestEngine t;
  t.prefs.setInt(keys::nrhero, 5);
  std::array<GameObject*, 11> objects{};
  t.open([&](Scene& s) {
    // The component is added before its eleven references are filled. They are all set by the time
    // the builder returns, so it must not read them earlier.
    auto& once = s.create("Body").add<NumberHerolob1>();
    std::array<ObjectRef*, 11> refs{&once.car1, &once.car2, &once.car3, &once.car4,  &once.car5, &once.car6,
                                    &once.car7, &once.car8, &once.car9, &once.car10, &once.car11};
    for (std::size_t i = 0; i < 11; ++i) {
      objects[i] = &s.create("Car" + std::to_string(i + 1));
      objects[i]->setActive(i == 0);
      *refs[i] = *objects[i];
    }
  });
  // No frame has been run by the test since the scene was opened, so the choice is applied as part
  // of opening.
  EXPECT_TRUE(objects[4]->activeSelf());
  EXPECT_FALSE(objects[0]->activeSelf());
  t.prefs.setInt(keys::nrhero, 2);
  // The stored choice is now 2, but three more frames must not move the body from hero 5.
  t.frames(3);
  EXPECT_TRUE(objects[4]->activeSelf());
  EXPECT_FALSE(objects[1]->activeSelf());
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// Joins the charge labels in the order findAll returns them, with a space after each, which is why
// the expected strings end in one. If no label matches, the result is empty.
std::string chargesShown(test::GameRig& r, int hero) {
  std::string out;
  for (const GameObject* o : r.scene().findAll("HeroCard" + std::to_string(hero) + "Charge"))
    out += o->get<Label>()->text + " ";
  return out;
}

// The chosen card shows the charges a run gets: those stored at the choice, until it is chosen again.
TEST(HeroCard, TheChosenCardShowsWhatARunGets) {
  test::GameRig r;
  r.prefs.setInt(keys::lvlhero(4), 2);  // owned at shown level 1: shrink 2, slow time 1, armour 1
  r.prefs.setInt(keys::almaz, 100000);
  r.open("Heroes");
  r.frame(1.0f / 60.0f);
  r.tap(names::heroChoose(4));
  EXPECT_EQ(chargesShown(r, 4), "+2 +1 +1 ");
  // Raises the shown level from 1 to 2 without choosing again, so the stored charges and the card
  // stay at 2, 1, 1. The second choice below doubles them to 4, 2, 2.
  r.tap(names::heroBuy(4));
  r.frame(1.0f / 60.0f);
  ASSERT_EQ(r.prefs.getInt(keys::lvlhero(4)), 3);
  EXPECT_EQ(chargesShown(r, 4), "+2 +1 +1 ") << "what the store, and so a run, holds";
  EXPECT_EQ(r.prefs.getInt(keys::litlhero), 2);
  r.tap(names::heroChoose(4));
  EXPECT_EQ(chargesShown(r, 4), "+4 +2 +2 ");
  // Hero 5 has no level set here, yet its card shows charges instead of the zeros that a shown
  // level of 0 would give.
  EXPECT_EQ(chargesShown(r, 5), "+2 +1 +2 ") << "a card not chosen shows what choosing it would give";
}

}  // namespace
}  // namespace hx
