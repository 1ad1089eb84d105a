/*
 * Sells one charge per press, three kinds for coins and the key for `almaz`, all through one
 * helper.
 */
#include "shop/temporary_shop.hpp"

#include <string_view>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"

namespace hx {
namespace {

void buy(Prefs& p, std::string_view currency, int price, std::string_view charge) {
  // The charge depends on the spend succeeding, so a press without enough currency adds nothing.
  if (wallet::spend(p, currency, price)) wallet::add(p, charge, 1);
}

}  // namespace

void ShopVremenii::buyTime() { buy(engine().prefs(), keys::coin, kTimePrice, keys::tim); }
void ShopVremenii::buyLitle() { buy(engine().prefs(), keys::coin, kLitlePrice, keys::litl); }
void ShopVremenii::buyDef() { buy(engine().prefs(), keys::coin, kDefPrice, keys::def); }
void ShopVremenii::buyKey() { buy(engine().prefs(), keys::almaz, kKeyPrice, keys::key); }

}  // namespace hx
