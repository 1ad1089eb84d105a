#pragma once
// The bits of a value as another type of the same size (the browser's C++ library has no
// std::bit_cast yet).
#include <cstring>
#include <type_traits>

namespace hx::replay {

template <class To, class From>
[[nodiscard]] To bitsAs(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace hx::replay
