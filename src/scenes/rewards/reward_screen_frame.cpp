/*
 * Builds what the reward screens have in common and hangs notice badges on menu entries. The frame
 * builder fills the scene and hands back pointers to the toast and the close button for the caller
 * to use. Badges work the other way round: each gets a condition that reads the engine's prefs and
 * clock when called, so it follows the saved state without being told of a claim.
 */
#include "scenes/rewards/reward_screen_frame.hpp"

#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/reward_notices.hpp"
#include "rewards/reward_screen_pieces.hpp"
#include "rewards/reward_tables.hpp"
#include "ui/neon_background.hpp"
#include "ui/pieces.hpp"
#include "ui/shown_balance.hpp"
#include "ui/widgets.hpp"

namespace hx {

RewardScreenFrame buildRewardScreenFrame(Scene& s, const std::string& title, const std::string& tagline,
                                         const std::string& close) {
  s.create("Background").add<NeonBackground>();
  RewardScreenFrame f;
  auto bar = ui::balanceBar(s, {.entries = {{.name = "Coins", .icon = Icon::Coin, .accent = palette::gold, .width = 300.0f},
                                            {.name = "Crystals", .icon = Icon::Crystal, .accent = palette::cyan, .width = 300.0f},
                                            {.name = "Keys", .icon = Icon::Key, .accent = palette::orange, .width = 240.0f}}});
  // Matched to the chips by position, so this order must stay that of the entries above: coins,
  // crystals, keys.
  const std::string_view counted[] = {keys::coin, keys::almaz, keys::key};
  // The second bound keeps i inside the three keys should the bar ever hold more chips.
  for (std::size_t i = 0; i < bar.chips.size() && i < 3; ++i) {
    auto& c = bar.chips[i].root->add<ui::ShownBalance>();
    c.key = std::string(counted[i]);
    c.label = bar.chips[i].value;
  }
  for (const ui::Chip& chip : bar.chips)
    if (auto* pill = chip.root->get<Panel>()) pill->fill = solidOver(pill->fill);
  ui::title(s, {.text = title, .tagline = tagline, .y = 720.0f, .px = 88.0f, .height = 120.0f, .taglineY = 640.0f});
  Engine& e = s.engine();
  // The name stays fixed while the caption is translated, so scripted input finds the button in
  // either language.
  f.close = &ui::button(s, {.name = "Close", .caption = close, .icon = Icon::Home, .at = {0.0f, -850.0f},
                            .size = {380.0f, 110.0f}, .accent = palette::magenta, .onClick = [&e] { e.loadScene("Menu"); },
                            .fill = kSolidButton, .back = true})
                 .object();
  f.toast = &ui::toast(s, {.name = "Toast", .at = {0.0f, -700.0f}});
  return f;
}

void addBadge(Scene& s, GameObject& entry, std::function<bool()> due) {
  // Named after its entry, so several badges in one menu keep distinct names.
  GameObject& dot = ui::node(s, entry.name() + "Badge", {56.0f, 56.0f}, &entry);
  // A radius of 22 is half the 44 side, which rounds the panel into a disc.
  auto& disc = ui::panel(s, {.name = entry.name() + "BadgeDot", .size = {44.0f, 44.0f}, .border = palette::white,
                             .fill = palette::red, .radius = 22.0f, .borderWidth = 3.0f, .parent = &dot,
                             .order = ui::order::kBadge});
  ui::label(s, {.name = entry.name() + "BadgeMark", .text = "!", .px = 34.0f, .size = {44.0f, 44.0f},
                .parent = &disc.object(), .order = ui::order::kBadge + 1});
  // Hidden until the condition has been checked. The component sits on the entry and not on the
  // dot, so hiding the dot does not switch off the checks.
  dot.setActive(false);
  auto& b = entry.add<RewardBadge>();
  b.dot = dot;
  b.due = std::move(due);
}

void addRewardBadges(Scene& s, GameObject& rewards, GameObject& missions, GameObject& wheel) {
  Engine& e = s.engine();
  // One badge stands for two rewards, so either is enough to light it. The streak is measured in
  // UTC and the calendar in local ticks; the two clocks must not be swapped.
  addBadge(s, rewards, [&e] {
    return notices::streakClaimable(e.prefs(), e.clock().utcNow(), 24.0f) ||
           notices::calendarReady(e.prefs(), e.clock().localTicks(), rewards::kCalendarWaitMs);
  });
  addBadge(s, missions,
           [&e] { return notices::missionsClaimable(e.prefs(), e.clock().localTicks(), rewards::kTimedPeriodMs); });
  addBadge(s, wheel, [&e] { return notices::wheelSpinnable(e.prefs(), e.clock().localTicks(), rewards::kTimedPeriodMs); });
}

}  // namespace hx
