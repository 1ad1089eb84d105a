#pragma once
// What a stored value may be, shared by the in-memory map, the file and the command line.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/store/prefs.hpp"

namespace hx {

// Codes of the "kind" column. Zero is left unused so a blank column never reads as a kind.
enum class StoredKind : std::int64_t { Int = 1, Float = 2, Text = 3 };

[[nodiscard]] constexpr StoredKind storedKind(PrefKind k) noexcept {
  switch (k) {
    case PrefKind::Int: return StoredKind::Int;
    case PrefKind::Float: return StoredKind::Float;
    case PrefKind::Text: return StoredKind::Text;
  }
  return StoredKind::Int;
}

[[nodiscard]] std::optional<PrefKind> prefKindFromCode(std::int64_t code) noexcept;

// "int", "float", "text": the names the command line reads and prints.
[[nodiscard]] std::string_view kindName(PrefKind k) noexcept;
[[nodiscard]] std::optional<PrefKind> kindFromName(std::string_view name) noexcept;

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
[[nodiscard]] bool isValidUtf8(std::string_view text) noexcept;

}  // namespace hx
