/*
 * Pays its three amounts through the wallet on each call, keeping no record of earlier ones.
 */
#include "rewards/reward_item.hpp"

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"

namespace hx {

void RewardItem::day() {
  Prefs& p = engine().prefs();
  wallet::add(p, keys::coin, coin);
  wallet::add(p, keys::key, key);
  wallet::add(p, keys::almaz, almaz);
}

}  // namespace hx
