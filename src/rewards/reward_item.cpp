/*
 * Credits the component's three amounts to the preferences, one call per store key, each time
 * day() runs.
 */
#include "rewards/reward_item.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "rewards/wallet_link.hpp"

namespace hx {

void RewardItem::day() {
  Prefs& p = engine().prefs();
  rewards::credit(p, keys::coin, coin);
  rewards::credit(p, keys::key, key);
  rewards::credit(p, keys::almaz, almaz);
}

}  // namespace hx
