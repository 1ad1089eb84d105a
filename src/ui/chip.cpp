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

Panel& pill(Scene& s, const ChipSpec& spec) {
  return panel(s, {.name = spec.name + "Chip",
                   .at = spec.at,
                   .size = {spec.width, kChipHeight},
                   .border = spec.accent.withAlpha(0.75f),
                   .fill = Color::rgb(0x0B0820, 0.88f),
                   .radius = kChipHeight * 0.5f,
                   .borderWidth = 3.0f,
                   .parent = spec.parent});
}

// The balance's badge: a button where it leads somewhere (a shop, a note), else a plain badge
// that a tap passes by and --list does not name.
Button* badge(Scene& s, ChipSpec& spec, GameObject& pillObject) {
  const Vec2 at{-spec.width * 0.5f + kBadgeInset, 0.0f};
  if (!spec.onBadge) {
    Panel& plain = panel(s, {.name = spec.name + "Badge", .at = at, .size = {kBadge, kBadge}, .border = spec.accent,
                             .fill = palette::deep, .radius = kBadge * 0.5f, .borderWidth = 4.0f,
                             .parent = &pillObject, .order = order::kBadge});
    plain.icon = spec.icon;
    return nullptr;
  }
  // Drawn at its size, touched over a finger's width (kTouchTarget).
  Button& b = button(s, {.name = spec.name + "Badge",
                    .icon = spec.icon,
                    .at = at,
                    .size = {kTouchTarget, kTouchTarget},
                    .accent = spec.accent,
                    .onClick = std::move(spec.onBadge),
                    .parent = &pillObject,
                    .round = true,
                    .fill = palette::deep,
                    .order = order::kBadge});
  b.discSize = kBadge;
  return &b;
}

float digitsLeft(float width) { return -width * 0.5f + kBadgeInset + kBadge * 0.5f + 6.0f; }

}  // namespace

Chip balanceChip(Scene& s, ChipSpec spec) {
  Chip chip;
  auto& p = pill(s, spec);
  chip.root = &p.object();
  chip.badge = badge(s, spec, p.object());
  const float left = digitsLeft(spec.width);
  const float w = spec.width * 0.5f - 18.0f - left;
  chip.value = &label(s, {.name = spec.name + "Value", .text = "0", .at = {left + w * 0.5f, 0.0f}, .px = 40.0f,
                          .align = Align::Right, .size = {w, 60.0f}, .parent = &p.object()});
  if (!spec.shows.empty()) {
    auto& follow = chip.root->add<ShownBalance>();
    follow.key = spec.shows;
    follow.label = chip.value;
  }
  return chip;
}

EnergyChip energyChip(Scene& s, ChipSpec spec) {
  EnergyChip chip;
  auto& p = pill(s, spec);
  chip.root = &p.object();
  chip.badge = badge(s, spec, p.object());
  const float slash = digitsLeft(spec.width) + 130.0f;
  chip.value = &label(s, {.name = spec.name + "Value", .text = "0", .at = {slash - 70.0f, 0.0f}, .px = 46.0f,
                          .align = Align::Right, .size = {124.0f, 60.0f}, .parent = &p.object()});
  label(s, {.name = spec.name + "Slash", .text = "/", .at = {slash, 0.0f}, .px = 40.0f, .color = palette::dim,
            .size = {24.0f, 60.0f}, .parent = &p.object()});
  chip.cap = &label(s, {.name = spec.name + "Cap", .text = "0", .at = {slash + 60.0f, 0.0f}, .px = 36.0f,
                        .color = palette::dim, .align = Align::Left, .size = {100.0f, 60.0f}, .parent = &p.object()});
  if (!spec.shows.empty()) {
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
