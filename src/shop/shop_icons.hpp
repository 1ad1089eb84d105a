#pragma once
// Small pictures of the shops drawn from shapes: coins, crystals, keys, the power-ups, stars,
// the selection tick and a lock.
#include <string>

#include "engine/core/scene.hpp"

namespace hx {

enum class ShopIcon { Coin, Crystal, Key, Shrink, Shield, Clock, Star, Tick, Lock };

// A canvas sprite `size` pixels across, centred at `at`. `outlineOnly` keeps only the outer shape,
// for icons repeated many times on one screen.
GameObject& shopIcon(Scene& s, std::string name, ShopIcon kind, Vec2 at, float size, GameObject* parent, int order,
                     bool outlineOnly = false);

}  // namespace hx
