/*
 * Prices the energy shop by calling its button handlers directly on a one-component scene. Each
 * table row seeds the stored balances and the ad stub, runs one handler, then compares the
 * balances and the number of videos shown. A separate test covers setting up the ad service.
 * Balances go into the store before the scene opens, so the component is created with them in
 * place.
 */
#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "engine/core/engine.hpp"
#include "services/ad_config.hpp"
#include "shop/energy_shop.hpp"

namespace hx {
namespace {

struct ShopRig : test::CoreRig {
  // Points into the open scene, so it is set by open() and must not be used before it.
  BuyEnergyAds* shop = nullptr;
  void open(int energyNow, int coins, bool ready) {
    prefs.setInt(keys::energy, energyNow);
    // The cap stays at 100 so that a result stopping at 60 comes from the shop's own limit and not
    // from the meter's cap.
    prefs.setInt(keys::maxenergy, 100);
    prefs.setInt(keys::coin, coins);
    prefs.setInt(keys::almaz, 0);
    t.ads.ready = ready;
    t.open([this](Scene& s) { shop = &s.create("EnergyShop").add<BuyEnergyAds>(); });
  }
};

struct Purchase {
  const char* what;
  void (BuyEnergyAds::*handler)();
  int energy, coins;
  bool ready;
  int energyAfter, coinsAfter, almazAfter, shows;
};

class EnergyShop : public ::testing::TestWithParam<Purchase>, public ShopRig {};

TEST_P(EnergyShop, PaysOrGrantsExactlyAsPriced) {
  const Purchase& c = GetParam();
  open(c.energy, c.coins, c.ready);
  (shop->*c.handler)();
  EXPECT_EQ(energy(), c.energyAfter);
  EXPECT_EQ(prefs.getInt(keys::coin), c.coinsAfter);
  EXPECT_EQ(prefs.getInt(keys::almaz), c.almazAfter);
  EXPECT_EQ(t.ads.shown, c.shows);
  // A refused purchase shows no video, so there is no placement to compare.
  if (c.shows > 0) {
    EXPECT_EQ(t.ads.lastPlacement, "Rewarded_Android");
  }
}

constexpr auto kCoin = &BuyEnergyAds::buyforcoin;
constexpr auto kVideo = &BuyEnergyAds::klickads;
constexpr auto kVideoCoin = &BuyEnergyAds::klickadsCoin;
constexpr auto kVideoAlmaz = &BuyEnergyAds::klickadsAlmaz;

// An energy purchase adds 10 but stops at 60: 55 becomes 60, and 59 also becomes 60 while still
// costing the full 100 coins. From 60 up nothing is charged or shown, and 99 coins buy nothing.
// The coin and crystal videos add 100 and 3 whatever the energy is.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyShop,
    ::testing::Values(
        Purchase{"coins55", kCoin, 55, 100, false, 60, 0, 0, 0}, Purchase{"coins59", kCoin, 59, 500, false, 60, 400, 0, 0},
        Purchase{"coins40", kCoin, 40, 150, false, 50, 50, 0, 0}, Purchase{"coins60", kCoin, 60, 500, false, 60, 500, 0, 0},
        Purchase{"coins80", kCoin, 80, 500, false, 80, 500, 0, 0}, Purchase{"coinsShort", kCoin, 40, 99, false, 40, 99, 0, 0},
        Purchase{"video55", kVideo, 55, 0, true, 60, 0, 0, 1}, Purchase{"video59", kVideo, 59, 0, true, 60, 0, 0, 1},
        Purchase{"video30", kVideo, 30, 0, true, 40, 0, 0, 1}, Purchase{"video60", kVideo, 60, 0, true, 60, 0, 0, 0},
        Purchase{"video80", kVideo, 80, 0, true, 80, 0, 0, 0}, Purchase{"videoCoins", kVideoCoin, 90, 5, true, 90, 105, 0, 1},
        Purchase{"videoCrystals", kVideoAlmaz, 90, 5, true, 90, 5, 3, 1},
        // No video ready: nothing at all.
        Purchase{"notReadyEnergy", kVideo, 30, 5, false, 30, 5, 0, 0},
        Purchase{"notReadyCoins", kVideoCoin, 30, 5, false, 30, 5, 0, 0},
        Purchase{"notReadyCrystals", kVideoAlmaz, 30, 5, false, 30, 5, 0, 0}),
    [](const auto& p) { return std::string(p.param.what); });

struct EnergyShopSetup : ::testing::Test, ShopRig {};

TEST_F(EnergyShopSetup, InitialisesTheServiceWithTheGameIdOnlyWhenSupported) {
  open(50, 0, false);
  EXPECT_EQ(t.ads.initialized, 1);
  EXPECT_EQ(t.ads.gameId, ads::kDefaultGameId);
  EXPECT_TRUE(ads::isGameId(shop->gameId));

  // A second rig is needed because the first one has already counted an initialisation.
  test::CoreRig other;
  other.t.ads.supported = false;
  other.t.open([](Scene& s) { s.create("EnergyShop").add<BuyEnergyAds>(); });
  EXPECT_EQ(other.t.ads.initialized, 0);
}

}  // namespace
}  // namespace hx
