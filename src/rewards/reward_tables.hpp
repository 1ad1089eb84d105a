#pragma once
// The values the reward screens set on their components.
#include <array>

#include "rewards/streak_reward.hpp"

namespace hx::rewards {

// Seven streak positions, rising; the seventh is the best.
inline constexpr std::array<Reward, 7> kStreak{{
    {Reward::RewardType::COINS, 50},
    {Reward::RewardType::COINS, 100},
    {Reward::RewardType::CRYSTAL, 1},
    {Reward::RewardType::COINS, 250},
    {Reward::RewardType::CRYSTAL, 2},
    {Reward::RewardType::COINS, 500},
    {Reward::RewardType::CRYSTAL, 5},
}};

struct DayPay {
  int key;
  int coin;
  int almaz;
};
// What each calendar day pays into the menu wallet: one kind a day, the seventh the best.
inline constexpr std::array<DayPay, 7> kCalendar{{
    {0, 100, 0},
    {0, 0, 5},
    {0, 300, 0},
    {1, 0, 0},
    {0, 600, 0},
    {0, 0, 15},
    {0, 0, 50},
}};

// A real calendar: one day after another, a day apart.
inline constexpr float kCalendarWaitMs = 86400000.0f;
// The timed missions' refresh and the wheel's free spin share one period.
inline constexpr float kTimedPeriodMs = 21600000.0f;

}  // namespace hx::rewards
