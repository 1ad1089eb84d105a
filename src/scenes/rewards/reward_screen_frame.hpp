#pragma once
// The frame every reward screen sits in, and the menu's notice badges.
#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "ui/toast.hpp"

namespace hx {

struct RewardScreenFrame {
  Toast* toast = nullptr;
  GameObject* close = nullptr;
};
// Background, the balance bar, the title and the "Close" button back to the menu.
RewardScreenFrame buildRewardScreenFrame(Scene& s, const std::string& title, const std::string& tagline,
                                         const std::string& close);

// Adds the badges to the menu's REWARDS, MISSIONS and WHEEL entries.
void addRewardBadges(Scene& s, GameObject& rewards, GameObject& missions, GameObject& wheel);
// A red "!" on an entry's shoulder while `due` holds.
void addBadge(Scene& s, GameObject& entry, std::function<bool()> due);

}  // namespace hx
