#include <gtest/gtest.h>

#include <limits>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "core_fixture.hpp"
#include "engine/store/prefs.hpp"
#include "run/run_rig.hpp"

namespace hx {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Wallet, AddSaturatesOnEveryBalance) {
  struct Case {
    std::int32_t have;
    std::int64_t add;
    std::int32_t want;
  } const cases[] = {
      {5, 3, 8},
      {kMax - 1, 5, kMax},
      {kMax, std::numeric_limits<std::int64_t>::max(), kMax},
      {kMin + 1, 5, 5},  // a tampered negative counts as 0
      {0, std::numeric_limits<std::int64_t>::min(), kMin},
  };
  for (std::string_view key : {keys::coin, keys::almaz, keys::key, keys::Coins, keys::crystal, keys::kubok}) {
    for (const Case& c : cases) {
      Prefs p;
      p.setInt(key, c.have);
      EXPECT_EQ(wallet::add(p, key, c.add), c.want) << key << " " << c.have << " + " << c.add;
      EXPECT_EQ(p.getInt(key), c.want) << key;
    }
  }
}

TEST(Wallet, SpendPaysOnlyWhenCovered) {
  struct Case {
    std::int32_t have;
    std::int64_t price;
    bool paid;
    std::int32_t left;
  } const cases[] = {
      {100, 100, true, 0}, {100, 30, true, 70}, {99, 100, false, 99},
      {-5, 0, true, 0},  // a tampered negative counts as 0, and so pays a free price
      {10, -3, false, 10},  // a negative price would be a gift
      {kMin, 1, false, kMin}, {kMax, kMax, true, 0},
  };
  for (const Case& c : cases) {
    Prefs p;
    p.setInt(keys::coin, c.have);
    EXPECT_EQ(wallet::spend(p, keys::coin, c.price), c.paid) << c.have << " - " << c.price;
    EXPECT_EQ(p.getInt(keys::coin), c.left) << c.have << " - " << c.price;
  }
}

TEST(Wallet, EnergyStaysBetweenZeroAndItsCap) {
  struct Case {
    std::int32_t energy, cap;
    std::int64_t add;
    std::int32_t want;
  } const cases[] = {
      {50, 100, 10, 60},   {95, 100, 10, 100}, {120, 100, 1, 100},  // above the cap is cut
      {-40, 100, 10, 10},  // a tampered negative counts as 0
      {50, -5, 10, 60},    // a negative cap counts as the first-run 100
      {kMax, kMax, kMax, kMax}, {10, 100, -50, 0},
  };
  for (const Case& c : cases) {
    Prefs p;
    p.setInt(keys::energy, c.energy);
    p.setInt(keys::maxenergy, c.cap);
    EXPECT_EQ(wallet::addEnergy(p, c.add), c.want) << c.energy << "/" << c.cap << " + " << c.add;
    EXPECT_EQ(p.getInt(keys::energy), c.want);
    EXPECT_GE(wallet::energyCap(p), 0);
  }
  Prefs p;
  wallet::setEnergyCap(p, -7);
  EXPECT_EQ(p.getInt(keys::maxenergy), 0);
}

// A run banks its coins into a "Coins" near the top without wrapping round.
TEST(Wallet, RunBanksCoinsIntoAHugeBalance) {
  test::RunRig r;
  // One below the limit, so a gain of two or more has to be cut.
  r.t.prefs.setInt(keys::Coins, kMax - 1);
  r.open();
  r.coin(4);
  r.step();
  r.lose();
  r.button("OverMenuButton").click();
  EXPECT_EQ(r.t.prefs.getInt(keys::Coins), kMax);
}

// The menu's offline credit on a tampered cap credits up to the first-run cap.
TEST(Wallet, MenuOnANegativeCapCreditsUpToTheFirstRunCap) {
  test::CoreRig rig;
  rig.prefs.setInt(keys::energy, 30);
  rig.prefs.setInt(keys::maxenergy, -20);
  rig.savedAgo(std::chrono::seconds{3600});
  registerScenes(*rig.t);
  rig.t->openScene(rig.t->sceneIndex("Menu"));
  rig.t.frames(2);
  EXPECT_EQ(rig.energy(), 50);
  EXPECT_EQ(rig.prefs.getInt(keys::maxenergy), 100);
}

}  // namespace
}  // namespace hx
