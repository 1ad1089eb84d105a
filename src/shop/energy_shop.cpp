#include "shop/energy_shop.hpp"

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "services/rewarded.hpp"

namespace hx {
namespace {

// The shop's own limit, not the cap: it never fills past 60.
void addEnergyUpToLimit(Prefs& p) { wallet::addEnergy(p, BuyEnergyAds::kEnergyStep, BuyEnergyAds::kEnergyLimit); }

}  // namespace

void BuyEnergyAds::onCreate() { ads::initialiseIfSupported(engine(), gameId); }

void BuyEnergyAds::klickads() {
  Prefs& p = engine().prefs();
  if (wallet::energy(p) >= kEnergyLimit) return;
  if (ads::showRewarded(engine())) addEnergyUpToLimit(p);
}

void BuyEnergyAds::buyforcoin() {
  Prefs& p = engine().prefs();
  if (wallet::energy(p) >= kEnergyLimit) return;
  // From 51 energy on this still takes the full price and fills only to the limit.
  if (wallet::spend(p, keys::coin, kCoinPrice)) addEnergyUpToLimit(p);
}

void BuyEnergyAds::klickadsCoin() {
  if (ads::showRewarded(engine())) wallet::add(engine().prefs(), keys::coin, kVideoCoins);
}

void BuyEnergyAds::klickadsAlmaz() {
  if (ads::showRewarded(engine())) wallet::add(engine().prefs(), keys::almaz, kVideoCrystals);
}

}  // namespace hx
