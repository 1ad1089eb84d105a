#pragma once
// A recording as a short text to share: "HXR-" and, in base64url, a version byte, the recording
// deflated, and a CRC-32 of all that, so a damaged code is told from a forged one.
#include <string>
#include <string_view>
#include <variant>

#include "replay/recording.hpp"

namespace hx::replay {

inline constexpr std::string_view kCodePrefix = "HXR-";

[[nodiscard]] std::string shareCode(const Recording& r);
// The recording bytes a code carries (for decode), or why not.
[[nodiscard]] std::variant<std::string, DecodeError> unpackCode(std::string_view code);
[[nodiscard]] std::variant<Recording, DecodeError> fromCode(std::string_view code);

// The pieces, for tests and tools.
[[nodiscard]] std::string base64url(std::string_view bytes);
[[nodiscard]] bool fromBase64url(std::string_view text, std::string& out);

}  // namespace hx::replay
