#pragma once
// Pieces the reward screens share: balances that follow their keys, rows that close up when
// one is hidden, the menu's notice badges, and the frame every reward screen sits in.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "ui/toast.hpp"

namespace hx {

class Label;

// Shows a stored balance.
class KeyCounter : public Component {
 public:
  std::string key;
  Ref<Label> label;
  void tick() override;

 private:
  int shown_ = -1;
  bool first_ = true;
};

// Lays the shown rows one under another from `top`, so hiding a row leaves no gap.
class RowStack : public Component {
 public:
  std::vector<ObjectRef> rows;
  float top = 0.0f;
  float step = 70.0f;
  void tick() override;
};

// A dot on a menu entry's shoulder while its screen has something to take.
class RewardBadge : public Component {
 public:
  std::function<bool()> due;
  ObjectRef dot;
  void onStart() override { refresh(); }
  void tick() override;

 private:
  void refresh();
  float sinceCheck_ = 0.0f;
};

struct RewardScreenFrame {
  Toast* toast = nullptr;
  GameObject* close = nullptr;
};
// Background, the balance bar, the title and the "Close" button back to the menu.
RewardScreenFrame buildRewardScreenFrame(Scene& s, const std::string& title, const std::string& tagline,
                                         const std::string& close);

// Adds the badges to the menu's REWARDS, MISSIONS and WHEEL entries.
void addRewardBadges(Scene& s, GameObject& rewards, GameObject& missions, GameObject& wheel);

}  // namespace hx
