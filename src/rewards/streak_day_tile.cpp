/*
 * Paints one day tile by comparing its number with the current streak; only the equal day can be
 * claimable.
 */
#include "rewards/streak_day_tile.hpp"

#include "engine/widgets/widgets.hpp"
#include "rewards/daily_streak.hpp"

namespace hx {

void RewardPref::SetRewardData(int day, int currentStreak) {
  const auto* logic = dailyRewards ? dailyRewards->get<DailyRewards>() : nullptr;
  const bool claimable = logic && logic->canClaimReward && day == currentStreak;
  if (auto* b = object().get<Button>()) b->interactable = claimable;
  if (auto* bg = background.get()) bg->fill = claimable ? currentStreakColor : defaultColor;
  // With a streak of 3, day 2 is marked and day 3 is not.
  clear.setActive(day < currentStreak);
}

}  // namespace hx
