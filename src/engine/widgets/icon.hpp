#pragma once
// Names a picture a button shows; the program's own enum of icons converts to it, and the
// program's icon art (set on the painter) draws it. Zero is no icon.
#include <type_traits>

namespace hx {

struct IconId {
  int value = 0;
  constexpr IconId() = default;
  constexpr explicit IconId(int v) : value(v) {}
  template <class E>
    requires std::is_enum_v<E>
  constexpr IconId(E e) : value(static_cast<int>(e)) {}  // NOLINT(google-explicit-constructor)
  [[nodiscard]] constexpr bool none() const noexcept { return value == 0; }
  friend constexpr bool operator==(IconId, IconId) = default;
};

}  // namespace hx
