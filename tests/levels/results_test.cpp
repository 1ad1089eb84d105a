/*
 * Checks what the result components pay when a stage is won. A component is created on a small
 * panel, its random rolls are overwritten with fixed numbers, and pay() is called by hand so that
 * the amounts can be worked out exactly. The star count comes in through the gs key, and the
 * results are read from the balances and the panel's labels and marks. Creating the main track's
 * result already pays once, so its balances are cleared before the call that is checked.
 */
#include <gtest/gtest.h>

#include "engine/widgets/widgets.hpp"
#include "levels/levels_fixture.hpp"
#include "levels/stage_won_rewards.hpp"

namespace hx {
namespace {

using test::LevelsRig;

// Pointers into the open scene, filled by result(); they hold only while that scene stays open.
struct Panel {
  Label* coins = nullptr;
  Label* crystals = nullptr;
  Label* keys = nullptr;
  GameObject* crystalMark = nullptr;
  GameObject* keyMark = nullptr;
};

// A result component on a panel of its own, paid again with the rolls a case sets.
template <class Result>
Result& result(LevelsRig& r, int stage, Panel& p) {
  Result* out = nullptr;
  r.open([&](Scene& s) {
    auto& c = s.create("Won").add<Result>();
    c.curentLVL = stage;
    p.coins = &s.create("Coins").add<Label>();
    p.crystals = &s.create("Crystals").add<Label>();
    p.keys = &s.create("Keys").add<Label>();
    p.crystalMark = &r.hidden(s, "CrystalMark");
    p.keyMark = &r.hidden(s, "KeyMark");
    c.cointext = *p.coins;
    c.almaztext = *p.crystals;
    c.keytext = *p.keys;
    c.almazOB = *p.crystalMark;
    c.KeyOB = *p.keyMark;
    out = &c;
  });
  return *out;
}

// Starting from empty balances, what one payment adds.
struct Paid {
  int coin, almaz, key;
  std::string coinText;
};

TEST(StageResults, MainTrackPaysByStarsWithTheSquareOfTheStage) {
  struct Case {
    int gs, ran, ranAlmaz, ranKey;
    Paid paid;
    int st;
  };
  // For stage 10 the full pay is 10 x 10 + 50 = 150. Two stars get half, 151 / 2 = 75, and one
  // star a third, 101 / 3 = 33, both rounded down. A roll of 91 brings crystals or keys at three
  // stars and 90 does not; at two stars 96 brings crystals.
  const Case cases[] = {
      {3, 50, 91, 90, {150, 3, 0, "150"}, 1},
      {3, 50, 90, 91, {150, 0, 2, "150"}, 1},
      {2, 51, 96, 95, {75, 2, 0, "75"}, 1},
      {1, 1, 99, 99, {33, 0, 0, "33"}, 1},
      {0, 50, 99, 99, {0, 0, 0, ""}, 0},
  };
  for (const Case& c : cases) {
    LevelsRig r;
    Panel p;
    auto& w = result<winstar>(r, 10, p);
    r.prefs().setInt(keys::coin, 0);  // the roll at creation paid already; start over
    r.prefs().setInt(keys::almaz, 0);
    r.prefs().setInt(keys::key, 0);
    r.prefs().setInt(keys::st, 0);
    p.coins->text.clear();
    p.crystalMark->setActive(false);
    p.keyMark->setActive(false);
    // Stars and rolls are set last, directly before pay(), so nothing from the payment at creation
    // is left in them.
    r.prefs().setInt(keys::gs, c.gs);
    w.ran = c.ran;
    w.ranAlmaz = c.ranAlmaz;
    w.ranKey = c.ranKey;
    w.pay();
    EXPECT_EQ(r.prefs().getInt(keys::coin), c.paid.coin) << "gs " << c.gs;
    EXPECT_EQ(p.coins->text, c.paid.coinText);
    EXPECT_EQ(r.prefs().getInt(keys::almaz), c.paid.almaz) << "gs " << c.gs;
    EXPECT_EQ(p.crystalMark->activeSelf(), c.paid.almaz > 0);
    if (c.paid.almaz > 0) {
      EXPECT_EQ(p.crystals->text, std::to_string(c.paid.almaz));
    }
    EXPECT_EQ(r.prefs().getInt(keys::key), c.paid.key) << "gs " << c.gs;
    EXPECT_EQ(p.keyMark->activeSelf(), c.paid.key > 0);
    EXPECT_EQ(r.prefs().getInt(keys::st), c.st);
  }
}

TEST(StageResults, DungeonPaysByTheCubeAndMarksTheDungeonNotTheWinCount) {
  struct Case {
    int gs, ran, ranAlmaz, ranAlmaz1, ranKey, ranKey1;
    Paid paid;
  };
  // The first roll of each pair decides whether anything is paid and the second how much: 71 with
  // 20 pays 20 crystals. Coins shrink with the stars, from 597 to 597 / 2 = 298 and 597 / 3 = 199.
  // At one star, a crystal roll of 7 pays only 3.
  const Case cases[] = {
      {3, 333, 1, 3, 1, 1, {597, 0, 0, "597"}},
      {3, 333, 71, 20, 71, 4, {597, 20, 4, "597"}},
      {2, 333, 81, 9, 80, 4, {298, 9, 0, "298"}},
      {1, 333, 95, 7, 91, 2, {199, 3, 2, "199"}},
  };
  for (const Case& c : cases) {
    LevelsRig r;
    Panel p;
    auto& w = result<winstarDungeon>(r, 2, p);
    for (auto k : {keys::coin, keys::almaz, keys::key, keys::du1}) r.prefs().setInt(k, 0);
    r.prefs().setInt(keys::gs, c.gs);
    w.ran = c.ran;
    w.ranAlmaz = c.ranAlmaz;
    w.ranAlmaz1 = c.ranAlmaz1;
    w.ranKey = c.ranKey;
    w.ranKey1 = c.ranKey1;
    w.pay();
    EXPECT_EQ(r.prefs().getInt(keys::coin), c.paid.coin) << "gs " << c.gs;
    EXPECT_EQ(r.prefs().getInt(keys::almaz), c.paid.almaz) << "gs " << c.gs;
    if (c.paid.almaz > 0) {
      EXPECT_EQ(p.crystals->text, std::to_string(c.paid.almaz));
    }
    EXPECT_EQ(r.prefs().getInt(keys::key), c.paid.key) << "gs " << c.gs;
    // Only a three-star result marks the dungeon; with fewer stars du1 stays at the 0 set above.
    EXPECT_EQ(r.prefs().getInt(keys::du1), c.gs == 3 ? 3 : 0);
    EXPECT_FALSE(r.prefs().hasKey(keys::st));
  }
}

TEST(StageResults, ABossResultComputesItsAmountsAndPaysByGs) {
  LevelsRig r;
  controlstar* c = nullptr;
  r.open([&](Scene& s) {
    c = &s.create("Boss").add<controlstar>();
    c->curentLVL = 3;
    c->coinText = s.create("Coins").add<Label>();
  });
  r.prefs().setInt(keys::gs, 0);
  c->rrand = 1;
  // Even with no stars, pay() works out the amounts from the stage and the roll, so they can be
  // checked before anything is paid.
  c->pay();
  EXPECT_EQ(c->star3coin, 10);
  EXPECT_EQ(c->star2coin, 5);
  EXPECT_EQ(c->star1coin, 1);
  EXPECT_EQ(c->xp3star, 54);
  EXPECT_FALSE(r.prefs().hasKey(keys::pve)) << "no stars: nothing written";
  r.t.frames(1);
  EXPECT_EQ(r.scene().find("Coins")->get<Label>()->text, "0");

  r.prefs().setInt(keys::gs, 3);
  r.prefs().setInt(keys::energy, 100);
  r.prefs().setInt(keys::maxenergy, 100);
  r.prefs().setInt(keys::lvlnext, 2);
  c->multiplGold = 300;
  c->star3energy = 25;
  c->star3MAXenergy = 5;
  c->star3almaz = 4;
  c->pay();
  // 10 coins for three stars plus the 300 in multiplGold make 310.
  EXPECT_EQ(r.prefs().getInt(keys::coin), 310);
  EXPECT_EQ(r.prefs().getInt(keys::energy), 125) << "not capped here";
  EXPECT_EQ(r.prefs().getInt(keys::maxenergy), 105);
  EXPECT_EQ(r.prefs().getInt(keys::almaz), 4);
  EXPECT_EQ(r.prefs().getInt(keys::xp), 54);
  EXPECT_EQ(r.prefs().getInt(keys::pve), 1);
  // Winning stage 3 with lvlnext at 2 moves the progress on by one.
  EXPECT_EQ(r.prefs().getInt(keys::lvlnext), 3);
  EXPECT_EQ(r.prefs().getInt(keys::curentLVL(3)), 3);
  // The label is brought up to date by a frame, not by pay() alone.
  r.t.frames(1);
  EXPECT_EQ(r.scene().find("Coins")->get<Label>()->text, "310");
}

}  // namespace
}  // namespace hx
