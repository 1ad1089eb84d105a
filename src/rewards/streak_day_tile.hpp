#pragma once
// One day tile of the streak: highlighted when claimable now, marked once taken.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace hx {

class Panel;

class RewardPref : public Component {
 public:
  Ref<Panel> background;
  Color defaultColor{};
  Color currentStreakColor{};
  ObjectRef clear;
  ObjectRef dailyRewards;

  void SetRewardData(int day, int currentStreak);
};

}  // namespace hx
