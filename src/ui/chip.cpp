/*
 * Builds balance pills as a small tree: the rounded panel is the root, and the badge, the number
 * and, for energy, a slash and a cap are its children, placed from the pill's centre. Both
 * builders make the pill first, since the rest needs it as parent, then the badge, then the
 * labels. If the definition has a key in `shows`, they also add ShownBalance components to the
 * root and point them at those labels. The returned struct holds plain pointers to what was built.
 */
#include "ui/chip.hpp"

#include "core/keys.hpp"
#include "ui/order.hpp"
#include "ui/shown_balance.hpp"
#include "ui/widgets.hpp"

namespace hx::ui {
namespace {

constexpr float kBadge = 84.0f;
// The badge sits on the pill's left end and overhangs it a little, leaving the rest for digits.
constexpr float kBadgeInset = 30.0f;

Panel& pill(Scene& s, const ChipDef& def) {
  return panel(s, {.name = def.name + "Chip",
                   .at = def.at,
                   .size = {def.width, kChipHeight},
                   .border = def.accent.withAlpha(0.75f),
                   .fill = Color::rgb(0x0B0820, 0.88f),
                   .radius = kChipHeight * 0.5f,
                   .borderWidth = 3.0f,
                   .parent = def.parent});
}

// The balance's badge: a button where it leads somewhere (a shop, a note), else a plain badge
// that a tap passes by and --list does not name.
Button* badge(Scene& s, ChipDef& def, GameObject& pillObject) {
  // Positions are taken from the pill's centre, so its left end is at -width / 2. A pill 250 wide
  // puts the badge at x = -95; its 84-wide disc then spans -137 to -53 and overhangs the end at
  // -125 by 12.
  const Vec2 at{-def.width * 0.5f + kBadgeInset, 0.0f};
  if (!def.onBadge) {
    Panel& plain = panel(s, {.name = def.name + "Badge", .at = at, .size = {kBadge, kBadge}, .border = def.accent,
                             .fill = palette::deep, .radius = kBadge * 0.5f, .borderWidth = 4.0f,
                             .parent = &pillObject, .order = order::kBadge});
    plain.icon = def.icon;
    return nullptr;
  }
  // Drawn at its size, touched over a finger's width (kTouchTarget).
  Button& b = button(s, {.name = def.name + "Badge",
                    .icon = def.icon,
                    .at = at,
                    .size = {kTouchTarget, kTouchTarget},
                    .accent = def.accent,
                    .onClick = std::move(def.onBadge),
                    .parent = &pillObject,
                    .round = true,
                    .fill = palette::deep,
                    .order = order::kBadge});
  b.discSize = kBadge;
  return &b;
}

// Where the digits may begin: the badge's right edge plus a gap of 6, which is -47 for a pill 250
// wide.
float digitsLeft(float width) { return -width * 0.5f + kBadgeInset + kBadge * 0.5f + 6.0f; }

}  // namespace

// `def` is a copy the builder may use up: badge() moves the callback out of it, so onBadge must
// not be read afterwards.
Chip balanceChip(Scene& s, ChipDef def) {
  Chip chip;
  auto& p = pill(s, def);
  chip.root = &p.object();
  chip.badge = badge(s, def, p.object());
  const float left = digitsLeft(def.width);
  // Leaves 18 free at the right end. The width works out at def.width - 96, so 250 gives 154, and
  // a pill must be wider than 96 to have room for a number.
  const float w = def.width * 0.5f - 18.0f - left;
  chip.value = &label(s, {.name = def.name + "Value", .text = "0", .at = {left + w * 0.5f, 0.0f}, .px = 40.0f,
                          .align = Align::Right, .size = {w, 60.0f}, .parent = &p.object()});
  if (!def.shows.empty()) {
    auto& follow = chip.root->add<ShownBalance>();
    follow.key = def.shows;
    follow.label = chip.value;
  }
  return chip;
}

EnergyChip energyChip(Scene& s, ChipDef def) {
  EnergyChip chip;
  auto& p = pill(s, def);
  chip.root = &p.object();
  chip.badge = badge(s, def, p.object());
  // The slash keeps a fixed distance from the badge whatever the width. The cap's box ends 110 to
  // its right, so a pill narrower than 318 lets that box run past the right end.
  const float slash = digitsLeft(def.width) + 130.0f;
  chip.value = &label(s, {.name = def.name + "Value", .text = "0", .at = {slash - 70.0f, 0.0f}, .px = 46.0f,
                          .align = Align::Right, .size = {124.0f, 60.0f}, .parent = &p.object()});
  label(s, {.name = def.name + "Slash", .text = "/", .at = {slash, 0.0f}, .px = 40.0f, .color = palette::dim,
            .size = {24.0f, 60.0f}, .parent = &p.object()});
  chip.cap = &label(s, {.name = def.name + "Cap", .text = "0", .at = {slash + 60.0f, 0.0f}, .px = 36.0f,
                        .color = palette::dim, .align = Align::Left, .size = {100.0f, 60.0f}, .parent = &p.object()});
  // `shows` acts only as a switch here: its text is not used, and the two keys are fixed. Each
  // number needs its own component, as one holds a single key and label.
  if (!def.shows.empty()) {
    auto& value = chip.root->add<ShownBalance>();
    value.key = std::string(keys::energy);
    value.label = chip.value;
    auto& cap = chip.root->add<ShownBalance>();
    cap.key = std::string(keys::maxenergy);
    cap.label = chip.cap;
  }
  return chip;
}

}  // namespace hx::ui
