#pragma once
// A balance as the menus show it: a rounded pill, an icon badge on its left, the number.
#include <functional>
#include <string>

#include "engine/core/scene.hpp"
#include "content/icon.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx::ui {

struct Chip {
  GameObject* root = nullptr;
  Label* value = nullptr;
  Button* badge = nullptr;
};

inline constexpr float kChipHeight = 92.0f;

// `onBadge` runs when the badge is tapped (the balance's shop, or a note that it is coming).
Chip balanceChip(Scene& s, const std::string& name, Icon icon, Color accent, Vec2 at, float width,
                 std::function<void()> onBadge, GameObject* parent = nullptr);

// The energy pill: "value / cap".
struct EnergyChip {
  GameObject* root = nullptr;
  Label* value = nullptr;
  Label* cap = nullptr;
  Button* badge = nullptr;
};
EnergyChip energyChip(Scene& s, const std::string& name, Vec2 at, float width, std::function<void()> onBadge,
                      GameObject* parent = nullptr);

}  // namespace hx::ui
