#pragma once
// Credits balances for the rewards; one place to point at the shared wallet.
#include <cstdint>
#include <string_view>

#include "core/offline_energy.hpp"
#include "engine/store/prefs.hpp"

namespace hx::rewards {

// Adds without overflowing: a huge stored balance stays at the top instead of wrapping.
inline void credit(Prefs& p, std::string_view key, std::int32_t amount) {
  p.setInt(key, regen::addSaturated(p.getInt(key), amount));
}

}  // namespace hx::rewards
