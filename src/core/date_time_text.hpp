#pragma once
// Stored instants in the universal date-time text: "2024-03-05 07:08:09Z", UTC, no fractions.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.hpp"

namespace hx {

class Prefs;

class Utils {
 public:
  // Writes `value` as universal date-time text; fractions of a second are dropped.
  static void SetDateTime(Prefs& prefs, std::string_view key, SysTime value);
  // The default when the key is absent, or when its text is not a valid universal date-time.
  [[nodiscard]] static SysTime GetDateTime(const Prefs& prefs, std::string_view key, SysTime defaultvalue);

  [[nodiscard]] static std::string formatUniversal(SysTime value);
  [[nodiscard]] static std::optional<SysTime> parseUniversal(std::string_view text);
};

}  // namespace hx
