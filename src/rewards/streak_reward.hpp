#pragma once
// What one position of the daily streak pays.
namespace hx {

struct Reward {
  enum class RewardType { COINS = 0, CRYSTAL = 1 };
  RewardType Type = RewardType::COINS;
  int Value = 0;
};

}  // namespace hx
