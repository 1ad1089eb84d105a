/*
 * Checks the limit, and for the coin offer the balance, before passing a press to the shop, and
 * turns a refusal into a toast. Limit and price are the shop's own constants, so the two cannot
 * drift apart.
 */
#include "shop/energy_offer_gate.hpp"

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "shop/energy_shop.hpp"
#include "ui/toast.hpp"

namespace hx {

bool EnergyOfferGate::atLimit() const { return wallet::energy(engine().prefs()) >= BuyEnergyAds::kEnergyLimit; }

void EnergyOfferGate::say(const std::string& why) {
  if (Toast* t = toast.get()) t->show(why);
}

void EnergyOfferGate::pressVideo() {
  if (atLimit()) {
    say(atLimitText);
    return;
  }
  if (BuyEnergyAds* s = shop.get()) s->klickads();
}

void EnergyOfferGate::pressCoins() {
  if (atLimit()) {
    say(atLimitText);
    return;
  }
  // Tested after the limit, so a full player who is also short of coins hears about the limit.
  if (wallet::balance(engine().prefs(), keys::coin) < BuyEnergyAds::kCoinPrice) {
    say(needCoinsText);
    return;
  }
  if (BuyEnergyAds* s = shop.get()) s->buyforcoin();
}

// The fade follows the limit alone; too few coins show only on a press.
void EnergyOfferGate::tick() {
  // Faded, yet still pressable, so that the press can say why nothing happens.
  const float look = atLimit() ? 0.5f : 1.0f;
  if (Button* b = video.get()) b->alpha = look;
  if (Button* b = coins.get()) b->alpha = look;
}

}  // namespace hx
