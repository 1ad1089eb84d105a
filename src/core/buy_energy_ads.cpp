/*
 * Tops up the stored balances, either after a rewarded ad or, for energy, against coins. Balances
 * are read from the prefs on each press, and nothing is paid out unless showRewarded() returns
 * true. Only energy has a limit here.
 */
#include "core/buy_energy_ads.hpp"

#include "core/keys.hpp"
#include "core/offline_energy.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "services/rewarded.hpp"

namespace hx {
namespace {

// The saturating add comes first, so a huge stored value cannot wrap to a negative one and slip
// under the limit test.
void addEnergyUpToLimit(Prefs& p) {
  p.setInt(keys::energy, regen::addSaturated(p.getInt(keys::energy), BuyEnergyAds::kEnergyStep));
  if (p.getInt(keys::energy) > BuyEnergyAds::kEnergyLimit) p.setInt(keys::energy, BuyEnergyAds::kEnergyLimit);
}

}  // namespace

void BuyEnergyAds::onCreate() { ads::initialiseIfSupported(engine(), gameId); }

void BuyEnergyAds::klickads() {
  Prefs& p = engine().prefs();
  // Tested before the ad, so nobody watches one with a full meter.
  if (p.getInt(keys::energy) >= kEnergyLimit) return;
  if (ads::showRewarded(engine())) addEnergyUpToLimit(p);
}

void BuyEnergyAds::buyforcoin() {
  Prefs& p = engine().prefs();
  if (p.getInt(keys::energy) >= kEnergyLimit || p.getInt(keys::coin) < kCoinPrice) return;
  // From 51 energy on this still takes the full price and fills only to the limit.
  p.setInt(keys::coin, p.getInt(keys::coin) - kCoinPrice);
  addEnergyUpToLimit(p);
}

void BuyEnergyAds::klickadsCoin() {
  Prefs& p = engine().prefs();
  if (ads::showRewarded(engine())) p.setInt(keys::coin, regen::addSaturated(p.getInt(keys::coin), kVideoCoins));
}

void BuyEnergyAds::klickadsAlmaz() {
  Prefs& p = engine().prefs();
  if (ads::showRewarded(engine())) p.setInt(keys::almaz, regen::addSaturated(p.getInt(keys::almaz), kVideoCrystals));
}

}  // namespace hx
