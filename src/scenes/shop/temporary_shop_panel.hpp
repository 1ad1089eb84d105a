#pragma once
// The shopkeeper and the temporary shop it opens: single charges for coins, keys for crystals.
#include "engine/core/scene.hpp"
#include "scenes/shop/shop_texts.hpp"

namespace hx {

void buildTemporaryShop(Scene& s, const ShopTexts& t);

}  // namespace hx
