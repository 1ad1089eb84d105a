#include "rewards/daily_streak.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/instant_text.hpp"
#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/streak_day_tile.hpp"

namespace hx {
namespace {

using Hours = std::chrono::duration<double, std::ratio<3600>>;

}  // namespace

int DailyRewards::currentStreak() const { return engine().prefs().getInt(keys::currentStreak, 0); }

void DailyRewards::setCurrentStreak(int value) { engine().prefs().setInt(keys::currentStreak, value); }

std::optional<SysTime> DailyRewards::lastClaimTime() const {
  const std::string text = engine().prefs().getString(keys::lastClaimedTime);
  if (text.empty()) return std::nullopt;
  return instant::parseClaimTime(text);
}

void DailyRewards::setLastClaimTime(std::optional<SysTime> value) {
  if (value)
    engine().prefs().setString(keys::lastClaimedTime, instant::formatClaimTime(*value));
  else
    engine().prefs().deleteKey(keys::lastClaimedTime);
}

void DailyRewards::onStart() { startRoutine(refresh()); }

Routine DailyRewards::refresh() {
  for (;;) {
    UpdateRewardsState();
    co_await waitSeconds(1.0f);
  }
}

void DailyRewards::repairStored() {
  Prefs& p = engine().prefs();
  const SysTime now = engine().clock().utcNow();
  const int positions = std::min(maxStreakCount, static_cast<int>(rewards.size()));
  if (const int s = currentStreak(); s < 0 || s >= positions) setCurrentStreak(0);
  const std::string text = p.getString(keys::lastClaimedTime);
  if (text.empty()) return;
  const auto claimed = instant::parseClaimTime(text);
  if (!claimed) {
    // Unreadable: start over, but from a claim made now, so the same day cannot pay twice.
    setCurrentStreak(0);
    setLastClaimTime(now);
  }
  // A claim in the future stays there: a clock that went back waits for it, since moving it to
  // now would let a clock that goes back and forth claim on every visit.
}

void DailyRewards::UpdateRewardsState() {
  repairStored();
  canClaimReward = true;
  if (const auto last = lastClaimTime()) {
    const double elapsed = Hours(engine().clock().utcNow() - *last).count();
    if (elapsed > claimDeadline) {
      setLastClaimTime(std::nullopt);
      setCurrentStreak(0);
    } else if (elapsed < claimCooldown) {
      canClaimReward = false;
    }
  }
  UpdateRewardsUI();
}

std::string DailyRewards::countdown() const {
  const auto last = lastClaimTime();
  if (!last) return "00:00:00";
  using namespace std::chrono;
  const auto cooldown = duration_cast<microseconds>(duration<double, std::ratio<3600>>(claimCooldown));
  const long long secs = duration_cast<seconds>(*last + cooldown - engine().clock().utcNow()).count();
  // Components of the remaining span, as a time-span prints them.
  return fmt::format("{:02d}:{:02d}:{:02d}", (secs / 3600) % 24, (secs / 60) % 60, secs % 60);
}

void DailyRewards::UpdateRewardsUI() {
  if (auto* label = status.get()) label->text = canClaimReward ? claimText : countdown();
  const int streak = currentStreak();
  for (std::size_t i = 0; i < rewardPrefabs.size(); ++i)
    if (auto* tile = rewardPrefabs[i].get()) tile->SetRewardData(static_cast<int>(i), streak);
}

void DailyRewards::ClaimReward() {
  // The state as of now, not as of the last refresh: a second press of the same second finds
  // the claim just made.
  UpdateRewardsState();
  if (!canClaimReward) return;
  const int streak = currentStreak();
  if (streak >= static_cast<int>(rewards.size())) return;
  const Reward& r = rewards[static_cast<std::size_t>(streak)];
  Prefs& p = engine().prefs();
  if (r.Type == Reward::RewardType::COINS) wallet::add(p, keys::Coins, r.Value);
  if (r.Type == Reward::RewardType::CRYSTAL) wallet::add(p, keys::crystal, r.Value);
  setLastClaimTime(engine().clock().utcNow());
  setCurrentStreak((streak + 1) % std::max(1, maxStreakCount));
  UpdateRewardsState();
  if (onClaimed) onClaimed();
}

}  // namespace hx
