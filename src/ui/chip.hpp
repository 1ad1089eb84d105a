#pragma once
// A balance as the screens show it: a rounded pill, an icon badge on its left, the number.
#include <functional>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/defs.hpp"

namespace hx::ui {

struct Chip {
  GameObject* root = nullptr;
  Label* value = nullptr;
  Button* badge = nullptr;  // null for a plain badge (no onBadge)
};

inline constexpr float kChipHeight = 92.0f;
// The least a touch target may measure, in canvas pixels: 44 CSS pixels on a phone page
// 390 CSS pixels wide, where the 1080-pixel canvas is drawn at 390 / 1080.
inline constexpr float kTouchTarget = 124.0f;

Chip balanceChip(Scene& s, ChipDef def);

// The energy pill: "value / cap"; its badge is the energy icon. With `shows` set, value and
// cap follow "energy" and "maxenergy".
struct EnergyChip {
  GameObject* root = nullptr;
  Label* value = nullptr;
  Label* cap = nullptr;
  Button* badge = nullptr;
};
EnergyChip energyChip(Scene& s, ChipDef def);

// Older positional forms.
inline Chip balanceChip(Scene& s, const std::string& name, Icon icon, Color accent, Vec2 at, float width,
                        std::function<void()> onBadge, GameObject* parent = nullptr) {
  return balanceChip(s, ChipDef{name, icon, accent, at, width, std::move(onBadge), parent, {}});
}
inline EnergyChip energyChip(Scene& s, const std::string& name, Vec2 at, float width, std::function<void()> onBadge,
                             GameObject* parent = nullptr) {
  return energyChip(s, ChipDef{name, Icon::Energy, palette::lime, at, width, std::move(onBadge), parent, {}});
}

}  // namespace hx::ui
