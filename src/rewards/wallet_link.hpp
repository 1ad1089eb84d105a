#pragma once
// Credits balances for the rewards through the shared wallet.
#include <cstdint>
#include <string_view>

#include "core/wallet.hpp"

namespace hx::rewards {

inline void credit(Prefs& p, std::string_view key, std::int32_t amount) { wallet::add(p, key, amount); }

}  // namespace hx::rewards
