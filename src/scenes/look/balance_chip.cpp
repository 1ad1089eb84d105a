/*
 * Builds the rounded chips that show a balance. Both kinds start from the same pill and badge,
 * then lay out labels in the space right of the badge and return pointers to the parts. The
 * numbers start at "0" and are left to the caller to update.
 */
#include "scenes/look/balance_chip.hpp"

#include "scenes/look/palette.hpp"
#include "scenes/ui_kit.hpp"

namespace hx::ui {
namespace {

constexpr float kBadge = 84.0f;
// The badge sits on the pill's left end and overhangs it a little, leaving the rest for digits.
constexpr float kBadgeInset = 30.0f;

Panel& pill(Scene& s, const std::string& name, Color accent, Vec2 at, float width, GameObject* parent) {
  // Root of the chip; the badge and the labels are its children and are placed from its centre.
  auto& p = panel(s, name, at, {width, kChipHeight}, parent, accent.withAlpha(0.75f));
  p.fill = Color::rgb(0x0B0820, 0.88f);
  // Half the height makes the ends full half circles.
  p.radius = kChipHeight * 0.5f;
  p.borderWidth = 3.0f;
  return p;
}

Button& badge(Scene& s, const std::string& name, Icon icon, Color accent, float width, GameObject& parent,
              std::function<void()> onBadge) {
  // For a width of 260 the centre is at -130 + 30 = -100, so the badge of 84 reaches to -142, 12
  // past the pill's end.
  auto& b = button(s, name, "", icon, {-width * 0.5f + kBadgeInset, 0.0f}, {kBadge, kBadge}, std::move(onBadge),
                   &parent, accent);
  b.round = true;
  b.fill = palette::deep;
  b.order = 72;
  return b;
}

}  // namespace

Chip balanceChip(Scene& s, const std::string& name, Icon icon, Color accent, Vec2 at, float width,
                 std::function<void()> onBadge, GameObject* parent) {
  Chip chip;
  auto& p = pill(s, name + "Chip", accent, at, width, parent);
  chip.root = &p.object();
  chip.badge = &badge(s, name + "Badge", icon, accent, width, p.object(), std::move(onBadge));
  // The number's space starts 6 right of the badge and ends 18 before the pill's end. For a width
  // of 260 that is -52 to 112, so w is 164 and the label's centre is 30.
  const float left = -width * 0.5f + kBadgeInset + kBadge * 0.5f + 6.0f;
  const float w = width * 0.5f - 18.0f - left;
  chip.value = &label(s, name + "Value", "0", {left + w * 0.5f, 0.0f}, 40.0f, palette::white, &p.object(),
                      Align::Right, {w, 60.0f});
  return chip;
}

EnergyChip energyChip(Scene& s, const std::string& name, Vec2 at, float width, std::function<void()> onBadge,
                      GameObject* parent) {
  EnergyChip chip;
  auto& p = pill(s, name + "Chip", palette::lime, at, width, parent);
  chip.root = &p.object();
  chip.badge = &badge(s, name + "Badge", Icon::Energy, palette::lime, width, p.object(), std::move(onBadge));
  const float left = -width * 0.5f + kBadgeInset + kBadge * 0.5f + 6.0f;
  // The slash has a fixed distance from the badge, and both numbers are placed from it: the value
  // is aligned right and the cap left, so they stay close to it whatever their digits. A wider
  // pill only adds space at the right.
  const float slash = left + 130.0f;
  chip.value = &label(s, name + "Value", "0", {slash - 70.0f, 0.0f}, 46.0f, palette::white, &p.object(), Align::Right,
                      {124.0f, 60.0f});
  label(s, name + "Slash", "/", {slash, 0.0f}, 40.0f, palette::dim, &p.object(), Align::Center, {24.0f, 60.0f});
  chip.cap = &label(s, name + "Cap", "0", {slash + 60.0f, 0.0f}, 36.0f, palette::dim, &p.object(), Align::Left,
                    {100.0f, 60.0f});
  return chip;
}

}  // namespace hx::ui
