/*
 * Keeps the button and scene names in one place, so the code that builds a button and the script
 * that presses it spell it alike.
 */
#pragma once
// Names of the reward screens' buttons, as scripted input and --list reach them.
#include <string>
#include <string_view>

namespace hx::rewardnames {

inline constexpr std::string_view kRewardsScene = "Rewards";
inline constexpr std::string_view kMissionsScene = "Missions";
inline constexpr std::string_view kWheelScene = "Wheel";

// The shared frame writes this name as its own literal, so a change here has to be made there too.
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kDailyClaim = "Daily Claim";
inline constexpr std::string_view kStreakClose = "Streak Close";
inline constexpr std::string_view kDailyStreak = "Daily Streak";
inline constexpr std::string_view kTimedRefresh = "Timed Refresh";
inline constexpr std::string_view kTimedVideo = "Timed Video";
inline constexpr std::string_view kWheelSpin = "Wheel Spin";
inline constexpr std::string_view kWheelTimer = "Wheel Timer";
inline constexpr std::string_view kWheelAdSpin = "Wheel Ad Spin";

// Numbers count from 1: the rewards screen passes i + 1, giving "Streak 1" to "Streak 7". The
// space keeps a button apart from its parts, such as "Streak1Back".
[[nodiscard]] inline std::string streakTile(int n) { return "Streak " + std::to_string(n); }
[[nodiscard]] inline std::string day(int n) { return "Day " + std::to_string(n); }
[[nodiscard]] inline std::string missionClaim(int n) { return "Mission " + std::to_string(n) + " Claim"; }
[[nodiscard]] inline std::string timedClaim(int n) { return "Timed " + std::to_string(n) + " Claim"; }

}  // namespace hx::rewardnames
