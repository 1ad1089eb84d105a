/*
 * Builds the shared screen pieces by translating each spec into the basic panel, label, button and
 * chip calls. The specs come by value, so their strings and callbacks can be moved into the
 * widgets. The balance bar does the most work: it measures its entries first, then lays the chips
 * from left to right and returns pointers to their parts.
 */
#include "ui/pieces.hpp"

#include "core/play_button_animation.hpp"
#include "ui/widgets.hpp"

namespace hx::ui {

// Radius and border are zeroed because PanelSpec defaults to rounded corners and a cyan border,
// which would show around the cover.
Panel& cover(Scene& s, CoverSpec spec) {
  return panel(s, {.name = std::move(spec.name),
                   .at = spec.at,
                   .size = spec.size,
                   .fill = spec.color,
                   .radius = 0.0f,
                   .borderWidth = 0.0f,
                   .parent = spec.parent,
                   .order = spec.order,
                   .bleed = true});
}

BalanceBar balanceBar(Scene& s, BalanceBarSpec spec) {
  BalanceBar bar;
  float total = 0.0f;
  for (const BarEntry& e : spec.entries) total += e.width;
  // The guard matters because size() is unsigned: on an empty list, size() - 1 would wrap to a
  // huge count of gaps.
  if (!spec.entries.empty()) total += spec.gap * static_cast<float>(spec.entries.size() - 1);
  // x is the left edge of the next chip. Three entries of 250 with gaps of 12 total 774, so x
  // starts at -387 and the chips centre on -262, 0 and 262. The test against kAuto is exact, as a
  // float holds -1000000 without rounding.
  float x = spec.left == kAuto ? -total * 0.5f : spec.left;
  for (BarEntry& e : spec.entries) {
    ChipSpec chip{e.name,  e.icon, e.accent, {x + e.width * 0.5f, spec.y}, e.width, std::move(e.onBadge), spec.parent,
                  e.shows};
    if (e.kind == BarEntry::Kind::Energy) {
      // An energy entry's own icon and accent are overridden here, so setting them has no effect.
      chip.icon = Icon::Energy;
      chip.accent = palette::lime;
      const EnergyChip energy = energyChip(s, std::move(chip));
      bar.energy.push_back(energy);
      // Energy chips are listed here as well, without their cap, so that chips[i] still matches
      // entries[i].
      bar.chips.push_back({energy.root, energy.value, energy.badge});
    } else {
      bar.chips.push_back(balanceChip(s, std::move(chip)));
    }
    x += e.width + spec.gap;
  }
  return bar;
}

// Calls the positional overload, not itself.
Toast& toast(Scene& s, ToastSpec spec) { return toast(s, spec.name, spec.at, spec.parent); }

Title title(Scene& s, TitleSpec spec) {
  Title t;
  t.title = &label(s, {.name = std::move(spec.name),
                       .text = std::move(spec.text),
                       .at = {0.0f, spec.y},
                       .px = spec.px,
                       .color = spec.color,
                       .size = {spec.width, spec.height},
                       .glow = true,
                       .parent = spec.parent});
  // Without a tagline text no label is made and t.tagline stays null, so callers must check it
  // before use.
  if (!spec.tagline.empty())
    t.tagline = &label(s, {.name = std::move(spec.taglineName),
                           .text = std::move(spec.tagline),
                           .at = {0.0f, spec.taglineY},
                           .px = spec.taglinePx,
                           .color = spec.taglineColor,
                           .size = {spec.width, spec.taglineHeight},
                           .parent = spec.parent});
  return t;
}

Button& playButton(Scene& s, PlayButtonSpec spec) {
  auto& play = button(s, {.name = std::move(spec.name),
                          .caption = std::move(spec.caption),
                          .icon = Icon::Play,
                          .at = spec.at,
                          .size = spec.size,
                          .accent = palette::lime,
                          .captionSize = spec.captionSize,
                          .onClick = std::move(spec.onClick),
                          .parent = spec.parent,
                          .fill = Color::rgb(0x142A12, 0.92f)});
  play.object().add<PlayButtonAnimation>();
  return play;
}

}  // namespace hx::ui
