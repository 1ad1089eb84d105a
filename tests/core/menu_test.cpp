/*
 * Checks the menus as the place where a player's stored state is set up, repaired and shown.
 * Opening the main menu fills in absent keys, credits energy for time away and renews the save
 * time; its fixed steps then correct bad balances and refresh the labels. Most tests use a bare
 * menu with five labels, while the navigation and shop-lock tests run the game's own scenes. Seeds
 * go in before opening, because the credit and the defaults are applied at that point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "core/key_balance.hpp"
#include "core/main_menu.hpp"
#include "core/tutorial_menu_balances.hpp"
#include "core_fixture.hpp"
#include "engine/core/engine.hpp"
#include "support/game_rig.hpp"

namespace hx {
namespace {

using std::chrono::seconds;
constexpr seconds kDay{86400};

// A bare main menu: the component and its five labels.
struct MenuRig : test::CoreRig {
  Menu* menu = nullptr;
  void open() {
    t.open([this](Scene& s) {
      menu = &s.create("Menu").add<Menu>();
      menu->textMoney = s.create("Money").add<Label>();
      menu->textCrystal = s.create("Crystal").add<Label>();
      menu->eng = s.create("Eng").add<Label>();
      menu->maxEng = s.create("MaxEng").add<Label>();
      menu->textKubok = s.create("Kubok").add<Label>();
    });
  }
  // A Ref can outlive its label, so a vanished label yields a readable mismatch instead of a null
  // access.
  std::string text(const Ref<Label>& l) { return l.get() ? l->text : "(gone)"; }
};

struct MainMenu : ::testing::Test, MenuRig {};

// The defaults are in the store as soon as the menu opens, before the test steps a frame. The
// kubok label reads 0 although that key isn't among the defaults checked here.
TEST_F(MainMenu, FirstRunWritesEveryDefaultAndShowsIt) {
  open();
  const std::pair<std::string_view, int> defaults[] = {
      {keys::coin, 500},       {keys::almaz, 0},  {keys::energy, 100}, {keys::maxenergy, 100}, {keys::MaxTimeLittle, 10},
      {keys::MaxArmor, 1},     {keys::MaxTime, 5}, {keys::lvltime, 1},  {keys::lvllittle, 1},   {keys::lvlarm, 1}};
  for (const auto& [key, value] : defaults) {
    EXPECT_TRUE(prefs.hasKey(key)) << key;
    EXPECT_EQ(prefs.getInt(key), value) << key;
  }
  EXPECT_EQ(prefs.getString(keys::LastSaveTime), Utils::formatUniversal(t.clock.utcNow()));
  t.frames(2);
  EXPECT_EQ(text(menu->textMoney), "500");
  EXPECT_EQ(text(menu->textCrystal), "0");
  EXPECT_EQ(text(menu->eng), "100");
  EXPECT_EQ(text(menu->maxEng), "100");
  EXPECT_EQ(text(menu->textKubok), "0");
}

// A stored 0 coins is a real balance, so the defaults must go by whether the key exists and not by
// its value; otherwise a player who had spent everything would get 500 back.
TEST_F(MainMenu, DefaultsNeverReplaceStoredValues) {
  prefs.setInt(keys::coin, 0);
  prefs.setInt(keys::MaxArmor, 4);
  prefs.setInt(keys::lvlarm, 4);
  open();
  EXPECT_EQ(prefs.getInt(keys::coin), 0);
  EXPECT_EQ(prefs.getInt(keys::MaxArmor), 4);
  EXPECT_EQ(prefs.getInt(keys::lvlarm), 4);
}

struct Offline {
  const char* what;
  int energy;
  int cap;
  seconds ago;  // negative: "LastSaveTime" lies in the future
  int expected;
};

class MenuOffline : public ::testing::TestWithParam<Offline>, public MenuRig {};

// The main menu credits a point per 180 s, unlike the energy bar's 300 s. The division drops the
// remainder: 1079 / 180 gives 5, so 40 becomes 45, and 179 s gives nothing.
TEST_P(MenuOffline, CreditsOnePointPerFull180Seconds) {
  const Offline& c = GetParam();
  prefs.setInt(keys::energy, c.energy);
  prefs.setInt(keys::maxenergy, c.cap);
  savedAgo(c.ago);
  open();
  EXPECT_EQ(energy(), c.expected);
  // The component's own copy has to agree with the store after the credit.
  EXPECT_EQ(menu->energy, c.expected);
  // A save in the future stays: that time was credited already.
  EXPECT_EQ(prefs.getString(keys::LastSaveTime), Utils::formatUniversal(t.clock.utcNow() - std::min(c.ago, seconds{0})));
}

// With the clock set back an hour, energy stays at 40 and the save time stays an hour ahead. The
// last case has no time to credit, yet 120 is still cut to the cap of 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuOffline,
    ::testing::Values(Offline{"179s", 40, 100, seconds{179}, 40}, Offline{"180s", 40, 100, seconds{180}, 41},
                      Offline{"1079s", 40, 100, seconds{1079}, 45},
                      Offline{"tenDaysCapped", 40, 100, 10 * kDay, 100},
                      // Seven days at most: 604800 / 180 points.
                      Offline{"tenDaysBigCap", 40, 100000, 10 * kDay, 40 + 3360},
                      Offline{"clockSetBack", 40, 100, -seconds{3600}, 40},
                      Offline{"aboveCapIsCut", 120, 100, seconds{0}, 100}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(MainMenu, UnreadableSaveTimeCountsAsNow) {
  // These include a well-formed text with impossible numbers and a plausible time without the
  // closing Z. Each leaves energy at 40 and is replaced by the current time, so the next visit
  // starts from a readable value.
  for (const char* bad : {"", "garbage", "9999-99-99 99:99:99Z", "2026-12-23 10:00:00"}) {
    prefs.setInt(keys::energy, 40);
    prefs.setString(keys::LastSaveTime, bad);
    open();
    EXPECT_EQ(energy(), 40) << bad;
    EXPECT_EQ(prefs.getString(keys::LastSaveTime), Utils::formatUniversal(t.clock.utcNow())) << bad;
  }
}

// Tampered negatives show as 0 (the cap as its first-run 100) from the first frame, and the
// first fixed step writes that back.
TEST_F(MainMenu, NegativeBalancesShowAndStoreAsNeutral) {
  const std::pair<std::string_view, int> neutral[] = {
      {keys::coin, 0},      {keys::almaz, 0},   {keys::key, 0},      {keys::Coins, 0},    {keys::crystal, 0},
      {keys::kubok, 0},     {keys::energy, 0},  {keys::maxenergy, 100}, {keys::litl, 0},  {keys::def, 0},
      {keys::tim, 0},       {keys::litlhero, 0}, {keys::defhero, 0}, {keys::timhero, 0}};
  // The same large negative goes under each key, including those that have no label on this menu.
  for (const auto& [key, value] : neutral) prefs.setInt(key, -1000000);
  open();
  // 0.001 s is too short for a fixed step, so the labels must already hide the negatives while the
  // store still has them.
  t->frame(0.001f);
  for (const Ref<Label>* l : {&menu->textMoney, &menu->textCrystal, &menu->eng, &menu->textKubok})
    EXPECT_EQ(text(*l), "0");
  EXPECT_EQ(text(menu->maxEng), "100");
  // Brings the gathered time past one fixed step, after which the stored values are checked.
  t->frame(0.02f);
  for (const auto& [key, value] : neutral) EXPECT_EQ(prefs.getInt(key), value) << key;
}

TEST_F(MainMenu, LabelsFollowTheStoreEveryFixedStep) {
  open();
  t.frames(2);
  prefs.setInt(keys::kubok, 7);
  prefs.setInt(keys::energy, 12);
  // One fixed step is enough for changes made straight in the store to reach the labels.
  t->frame(0.02f);
  EXPECT_EQ(text(menu->textKubok), "7");
  EXPECT_EQ(text(menu->eng), "12");
}

TEST_F(MainMenu, MenuButtonsReopenEitherMenu) {
  launch(0);
  prefs.setInt(keys::tut, 2);
  t->loadScene("Menu");
  t.frames(1);
  auto* m = t->activeScene().findComponent<Menu>();
  ASSERT_NE(m, nullptr);
  // The handler requests a load that takes effect during the next frame, hence the frame before
  // the scene is checked.
  m->resScenTutorrial();
  t.frames(1);
  EXPECT_EQ(active(), "Menu 1");
  t->loadScene("Menu");
  t.frames(1);
  // Looked up again because the earlier pointer belonged to a menu scene that has since been
  // replaced.
  t->activeScene().findComponent<Menu>()->resScen();
  t.frames(1);
  EXPECT_EQ(active(), "Menu");
}

// The crystal label follows the almaz balance, not the separate crystal key. Energy was never
// seeded, so its absence at the end shows that this menu created nothing.
TEST_F(MainMenu, TutorialMenuAndKeyLabelsShowTheirBalances) {
  prefs.setInt(keys::coin, 321);
  prefs.setInt(keys::almaz, 9);
  prefs.setInt(keys::key, 3);
  Menu1* m1 = nullptr;
  Menukey* mk = nullptr;
  t.open([&](Scene& s) {
    m1 = &s.create("Menu1").add<Menu1>();
    m1->textMoney = s.create("Money").add<Label>();
    m1->textCrystal = s.create("Crystal").add<Label>();
    mk = &s.create("Keys").add<Menukey>();
    mk->key = s.create("KeyText").add<Label>();
  });
  t->frame(0.02f);
  EXPECT_EQ(text(m1->textMoney), "321");
  EXPECT_EQ(text(m1->textCrystal), "9");
  EXPECT_EQ(text(mk->key), "3");
  // The tutorial menu writes no defaults.
  EXPECT_FALSE(prefs.hasKey(keys::energy));
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// In two-player mode every way into the shop is locked, from the menu's first frame on.
TEST(ShopLock, TwoPlayerModeLocksEveryWayIntoTheShop) {
  for (const char* way : {"ShopButton", "CoinsBadge", "KeysBadge"}) {
    SCOPED_TRACE(way);
    // Each way in gets a new rig, so a press on one can't affect the result of another.
    test::GameRig r;
    r.prefs.setInt(keys::Player2Int, 1);
    r.open("Menu");
    Button* b = r.button(way);
    ASSERT_NE(b, nullptr);
    // Pressed before the test steps a frame, to catch a lock that would come into force one frame
    // late. The tap after the frame checks that the lock still holds.
    r.pressFourTimes(b->object());
    r.frame(1.0f / 60.0f);
    r.tap(way);
    EXPECT_EQ(r.scene().name(), "Menu");
  }
  // The counterpart with the mode off: the same tap must reach the shop, otherwise the checks
  // above would also pass if taps did nothing.
  test::GameRig r;
  r.open("Menu");
  r.frame(1.0f / 60.0f);
  r.tap("KeysBadge");
  EXPECT_EQ(r.scene().name(), "Shop") << "open with the mode off";
}

}  // namespace
}  // namespace hx
