#pragma once
// The daily streak: one claim a day, broken after two days without one, seven positions.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "rewards/streak_reward.hpp"

namespace hx {

class Label;
class RewardPref;

class DailyRewards : public Component {
 public:
  Ref<Label> status;
  std::vector<Reward> rewards;
  bool canClaimReward = false;
  int maxStreakCount = 7;
  float claimCooldown = 24;
  float claimDeadline = 48;
  std::vector<Ref<RewardPref>> rewardPrefabs;
  // The call to claim, in the player's language.
  std::string claimText = "Забери своё!";
  // After each paid claim (reminders hook on here).
  std::function<void()> onClaimed;

  [[nodiscard]] int currentStreak() const;
  void setCurrentStreak(int value);
  [[nodiscard]] std::optional<SysTime> lastClaimTime() const;
  void setLastClaimTime(std::optional<SysTime> value);

  void onStart() override;
  void ClaimReward();
  void UpdateRewardsState();
  void UpdateRewardsUI();
  // "hh:mm:ss" until the next claim (hours as the 0-23 component).
  [[nodiscard]] std::string countdown() const;

 private:
  Routine refresh();
  // Damaged or impossible stored values go back to a state that pays nothing twice.
  void repairStored();
};

}  // namespace hx
