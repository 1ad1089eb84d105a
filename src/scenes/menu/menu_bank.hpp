#pragma once
// The main menu's bank: the run coins waiting under "Coins" and the "Bank Collect" button
// that moves them into the wallet.
#include "engine/core/scene.hpp"

namespace hx {

class Bank;

// Sits at `at` with the best-run panel beside it.
Bank& buildMenuBank(Scene& s, Vec2 at, Vec2 size);

}  // namespace hx
