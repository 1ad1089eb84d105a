#pragma once
// Settings of the advertising service: the game identifier and the rewarded placement.
#include <string>
#include <string_view>

namespace hx::ads {

inline constexpr std::string_view kRewardedPlacement = "Rewarded_Android";
// The identifier the ad network gave this game; the only place it is written down.
inline constexpr std::string_view kDefaultGameId = "4718293";
// Overrides the identifier for a build or a run (seven digits).
inline constexpr const char* kGameIdVariable = "HEXORBIT_AD_GAME_ID";

// Seven ASCII digits.
[[nodiscard]] bool isGameId(std::string_view text) noexcept;
// The override when it is set and valid; otherwise the default (an invalid override is
// reported on stderr).
[[nodiscard]] std::string gameId();
[[nodiscard]] std::string gameIdFrom(const char* overrideText);

}  // namespace hx::ads
