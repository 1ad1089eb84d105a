#pragma once
// "Shop": the upgrade shop's three rows, and the shopkeeper who opens the temporary shop.
#include <string_view>

#include "engine/core/scene.hpp"

namespace hx {

inline constexpr std::string_view kShopScene = "Shop";

void buildShopScene(Scene& s);

}  // namespace hx
