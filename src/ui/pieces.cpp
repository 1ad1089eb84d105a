/*
 * Assembles larger pieces of a screen from the basic panel, label, button and chip builders. Each
 * function takes its definition by value, so it can move names, texts and callbacks out of it. The
 * results are references or small structs of pointers to the widgets made. Only balanceBar
 * computes a layout: it measures the whole row first, then places the chips from left to right.
 */
#include "ui/pieces.hpp"

#include "core/play_button_animation.hpp"
#include "ui/widgets.hpp"

namespace hx::ui {

Panel& cover(Scene& s, CoverDef def) {
  return panel(s, {.name = std::move(def.name),
                   .at = def.at,
                   .size = def.size,
                   .fill = def.color,
                   .radius = 0.0f,
                   .borderWidth = 0.0f,
                   .parent = def.parent,
                   .order = def.order,
                   .bleed = true});
}

BalanceBar balanceBar(Scene& s, BalanceBarDef def) {
  BalanceBar bar;
  float total = 0.0f;
  for (const BarEntry& e : def.entries) total += e.width;
  // There is one gap fewer than entries. The check matters because size() is unsigned, and 0 - 1
  // would wrap to a huge number.
  if (!def.entries.empty()) total += def.gap * static_cast<float>(def.entries.size() - 1);
  // Left at kAuto, the row is centred: two chips 250 wide with a gap of 20 total 520, so x starts
  // at -260 and the chips are centred at -135 and 135.
  float x = def.left == kAuto ? -total * 0.5f : def.left;
  for (BarEntry& e : def.entries) {
    // x is the chip's left edge while a chip is placed by its centre, hence the half width.
    ChipDef chip{e.name,  e.icon, e.accent, {x + e.width * 0.5f, def.y}, e.width, std::move(e.onBadge), def.parent,
                  e.shows};
    if (e.kind == BarEntry::Kind::Energy) {
      chip.icon = Icon::Energy;
      chip.accent = palette::lime;
      const EnergyChip energy = energyChip(s, std::move(chip));
      bar.energy.push_back(energy);
      // An energy chip goes into both lists: `energy` keeps its cap label, and `chips` stays one
      // per entry, in the order of the entries.
      bar.chips.push_back({energy.root, energy.value, energy.badge});
    } else {
      bar.chips.push_back(balanceChip(s, std::move(chip)));
    }
    x += e.width + def.gap;
  }
  return bar;
}

// Calls the overload that takes separate arguments, not itself.
Toast& toast(Scene& s, ToastDef def) { return toast(s, def.name, def.at, def.parent); }

Title title(Scene& s, TitleDef def) {
  Title t;
  t.title = &label(s, {.name = std::move(def.name),
                       .text = std::move(def.text),
                       .at = {0.0f, def.y},
                       .px = def.px,
                       .color = def.color,
                       .size = {def.width, def.height},
                       .glow = true,
                       .parent = def.parent});
  // An empty tagline creates no label, so t.tagline keeps its initial value.
  if (!def.tagline.empty())
    t.tagline = &label(s, {.name = std::move(def.taglineName),
                           .text = std::move(def.tagline),
                           .at = {0.0f, def.taglineY},
                           .px = def.taglinePx,
                           .color = def.taglineColor,
                           .size = {def.width, def.taglineHeight},
                           .parent = def.parent});
  return t;
}

Button& playButton(Scene& s, PlayButtonDef def) {
  auto& play = button(s, {.name = std::move(def.name),
                          .caption = std::move(def.caption),
                          .icon = Icon::Play,
                          .at = def.at,
                          .size = def.size,
                          .accent = palette::lime,
                          .captionSize = def.captionSize,
                          .onClick = std::move(def.onClick),
                          .parent = def.parent,
                          .fill = Color::rgb(0x142A12, 0.92f)});
  // Added to the button's own object, so the animation comes with each button built here.
  play.object().add<PlayButtonAnimation>();
  return play;
}

}  // namespace hx::ui
