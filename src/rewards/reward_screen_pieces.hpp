#pragma once
// Pieces the reward screens share: solid fills over the background, rows that close up when
// one is hidden, and the menu's notice badges.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "ui/defs.hpp"

namespace hx {

// The middle tone of the turning background, between its light and dark wedges.
inline constexpr Color kBehindScreens{0.065f, 0.035f, 0.17f, 1.0f};

// A nearly opaque fill as the opaque colour it shows over the background. The look is the
// same to a pixel or two, and the software renderer writes opaque rows without reading what
// lies under them, several times faster than it blends.
[[nodiscard]] constexpr Color solidOver(Color c, Color under = kBehindScreens) noexcept {
  return {c.r * c.a + under.r * (1.0f - c.a), c.g * c.a + under.g * (1.0f - c.a), c.b * c.a + under.b * (1.0f - c.a),
          1.0f};
}

// The kit's button fill, made solid.
inline const Color kSolidButton = solidOver(ui::ButtonDef{}.fill);
// The kit's panel fill, made solid.
inline const Color kSolidPanel = solidOver(ui::PanelDef{}.fill);

class Label;

class Button;

// A disabled button is drawn at a third of its strength, where its dark fill is within a few
// levels of the background under it: leaving the fill out then spares blending the whole button.
class FillWhenEnabled : public Component {
 public:
  Color fill = kSolidButton;
  void tick() override;
};
// Gives the button the kit's fill, solid, and leaves it out while the button is disabled.
void fillWhenEnabled(Button& b);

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

}  // namespace hx
