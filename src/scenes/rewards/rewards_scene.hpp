#pragma once
#include "engine/core/scene.hpp"

namespace hx {

// "Rewards": the daily streak window over the seven-day calendar.
void buildRewardsScene(Scene& s);

}  // namespace hx
