#pragma once
// Adding to a stored balance without wrapping past the top of the range.
#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/store/prefs.hpp"

namespace hx {

inline int creditTo(Prefs& p, std::string_view key, int amount) {
  const long long sum = static_cast<long long>(p.getInt(key)) + amount;
  const int v = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
  p.setInt(key, v);
  return v;
}

}  // namespace hx
