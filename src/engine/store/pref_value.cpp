/*
 * Translates value kinds to and from stored codes and names, with nothing returned for an unknown
 * code or name, and checks that text is UTF-8.
 */
#include "engine/store/pref_value.hpp"

namespace hx {

PrefKind kindOf(const PrefValue& v) noexcept {
  // The index follows the order of the alternatives in PrefValue; reordering them there changes
  // the answer here.
  switch (v.index()) {
    case 0: return PrefKind::Int;
    case 1: return PrefKind::Float;
    default: return PrefKind::Text;
  }
}

std::optional<PrefKind> prefKindFromCode(std::int64_t code) noexcept {
  // StoredKind has a fixed underlying type, so casting a code such as 0 or 9 is defined; it just
  // matches no case.
  switch (static_cast<StoredKind>(code)) {
    case StoredKind::Int: return PrefKind::Int;
    case StoredKind::Float: return PrefKind::Float;
    case StoredKind::Text: return PrefKind::Text;
  }
  return std::nullopt;
}

std::string_view kindName(PrefKind k) noexcept {
  switch (k) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::Text: return "text";
  }
  return "int";
}

std::optional<PrefKind> kindFromName(std::string_view name) noexcept {
  if (name == "int") return PrefKind::Int;
  if (name == "float") return PrefKind::Float;
  if (name == "text") return PrefKind::Text;
  return std::nullopt;
}

bool isValidUtf8(std::string_view text) noexcept {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int extra = 0;
    std::uint32_t cp = 0;
    std::uint32_t min = 0;
    if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
      return false;
    }
    // A sequence cut off by the end fails here, before the loop reads past it: E2 82 has 2 bytes
    // but needs 3.
    if (end - p <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Length alone lets overlong forms through: C0 80 decodes to 0, below the 0x80 where two bytes
    // start.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    p += extra + 1;
  }
  return true;
}

}  // namespace hx
