/*
 * Builds the widgets a run shows while it is played and returns pointers to those that change
 * later. Fixed furniture such as plates and captions is created and left to the scene, while the
 * score, coins, pause button, banners and skill slots go into SurvivalHud. Everything is laid out
 * around two anchors: kTop for the top row and the SkillBar node for the skill slots, whose
 * positions are relative to it. Nothing here updates a number; the labels start at zero and the
 * gauges empty.
 */
#include "scenes/run/survival_hud.hpp"

#include <string>

#include "engine/widgets/sprite.hpp"
#include "run/skill_tray_hint.hpp"
#include "ui/neon_background.hpp"
#include "ui/order.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// Height of the top row. Score, coins and pause button are all placed from it, so changing it
// moves them together.
constexpr float kTop = 838.0f;

// Takes a stage from 1 to 5, as the subtitle comes from kTags[stage - 1]; any other number would
// read outside the array. The two labels are children of the root, so moving or hiding the root
// takes both along.
GameObject& banner(Scene& s, const RunTexts& t, int stage) {
  static constexpr RunText kTags[5] = {RunText::Stage1Tag, RunText::Stage2Tag, RunText::Stage3Tag,
                                       RunText::Stage4Tag, RunText::Stage5Tag};
  GameObject& root = ui::node(s, "textStage" + std::to_string(stage), {0.0f, 560.0f});
  root.add<BannerPulse>();
  ui::label(s, {.name = "Title",
                .text = t.format(RunText::Stage, {std::to_string(stage)}),
                .at = {0.0f, 30.0f},
                .px = 96.0f,
                .color = palette::stage(stage),
                .glow = true,
                .parent = &root});
  ui::label(s, {.name = "Subtitle", .text = t[kTags[stage - 1]], .at = {0.0f, -60.0f}, .px = 44.0f, .parent = &root});
  // Just the first banner is visible when the run opens. The other four are built inactive and can
  // be reached through hud.banners.
  root.setActive(stage == 1);
  return root;
}

// Builds one skill's gauge, button and charge badge side by side under the bar, all placed from
// the same x. The name is a prefix for the objects: SkillTime gives SkillTimeGauge, SkillTimeBadge
// and SkillTimeCount, while the button keeps the bare name.
SkillSlot skillSlot(Scene& s, GameObject& bar, const char* name, Icon icon, Color accent, float x) {
  SkillSlot slot;
  const std::string base = name;
  GameObject& gaugeObject = ui::node(s, base + "Gauge", {x, 0.0f}, &bar);
  slot.gauge = &gaugeObject.add<FillImage>();
  slot.gauge->style = FillImage::Style::Radial;
  // Wider than the 148 button, so a ring of (196 - 148) / 2 = 24 units shows around it. A smaller
  // gauge or a larger button narrows that ring.
  slot.gauge->size = {196.0f, 196.0f};
  slot.gauge->color = accent;
  // The unfilled part is the same accent at low opacity, so the ring's full extent can be seen
  // even at zero fill.
  slot.gauge->back = accent.withAlpha(0.14f);
  slot.gauge->fillAmount = 0.0f;
  slot.gauge->order = ui::order::kGauge;

  // The stock decides whether it can be pressed once the run starts.
  slot.button = &ui::button(s, {.name = base, .icon = icon, .at = {x, 0.0f}, .size = {148.0f, 148.0f},
                                .accent = accent, .parent = &bar, .round = true, .interactable = false});

  // The charges left, on a badge at the button's shoulder.
  GameObject& badge = ui::node(s, base + "Badge", {x + 66.0f, 62.0f}, &bar);
  auto& disc = badge.add<Sprite>();
  disc.space = Space::Canvas;
  disc.order = ui::order::kBadge;
  // A disc of radius 33 in the accent with a dark one of 28 over it leaves a rim 5 units wide. The
  // layers must stay in this order, or the larger disc would cover the smaller.
  disc.layers.push_back({CircleShape{{0.0f, 0.0f}, 33.0f}, accent, 0.0f});
  disc.layers.push_back({CircleShape{{0.0f, 0.0f}, 28.0f}, palette::night, 0.0f});
  // One order above the badge's discs, otherwise they could hide the number.
  slot.count = &ui::label(s, {.name = base + "Count", .text = "0", .px = 34.0f, .size = {60.0f, 44.0f},
                              .parent = &badge, .order = ui::order::kBadge + 1});
  return slot;
}

}  // namespace

// The coin is three stacked discs: a gold one of radius 30, a darker one of 23 that leaves a
// 7-unit rim, and a gold centre of 10. The caller gives the draw order because the coin is used
// both in the HUD, with no parent, and inside the game-over panel.
GameObject& canvasCoin(Scene& s, std::string name, Vec2 at, GameObject* parent, int order) {
  GameObject& o = ui::node(s, std::move(name), at, parent);
  auto& sprite = o.add<Sprite>();
  sprite.space = Space::Canvas;
  sprite.order = order;
  sprite.glow = 6.0f;
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, 30.0f}, palette::gold, 0.0f});
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, 23.0f}, Color::rgb(0xB8860B), 0.0f});
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, 10.0f}, palette::gold, 0.0f});
  return o;
}

SurvivalHud buildSurvivalHud(Scene& s) { return buildSurvivalHud(s, RunTexts(s, kRunTexts)); }

// The order of creation matters for the skill bar: its node must exist before the strip, the slots
// and the hint, which all take it as their parent.
SurvivalHud buildSurvivalHud(Scene& s, const RunTexts& t) {
  SurvivalHud hud;
  // The default button colour with its alpha forced to 1, so the pause button keeps the common
  // look but lets nothing behind it show through.
  const Color solidFill{ui::ButtonDef{}.fill.r, ui::ButtonDef{}.fill.g, ui::ButtonDef{}.fill.b, 1.0f};

  // Solid plates under the score and the coins: a wall sweeping past goes under them, never
  // through them.
  ui::panel(s, {.name = "ScorePlate", .at = {0.0f, kTop + 18.0f}, .size = {470.0f, 196.0f},
                .border = palette::violet.withAlpha(0.35f), .fill = palette::night, .radius = 40.0f,
                .borderWidth = 2.0f, .order = ui::order::kBackdrop});
  // The radius of 52 is half the height of 104, which makes the ends full half circles. Change the
  // two together.
  ui::panel(s, {.name = "CoinPlate", .at = {-395.0f, kTop}, .size = {250.0f, 104.0f},
                .border = palette::gold.withAlpha(0.35f), .fill = palette::night, .radius = 52.0f,
                .borderWidth = 2.0f, .order = ui::order::kBackdrop});

  // Score, centred at the top: best first, then this run.
  ui::label(s, {.name = "ScoreCaption", .text = t[RunText::BestScore], .at = {0.0f, kTop + 62.0f}, .px = 34.0f,
                .color = palette::dim});
  hud.score = &ui::label(s, {.name = "ScoreLabel", .text = "0 / 0", .at = {0.0f, kTop - 10.0f}, .px = 92.0f,
                             .glow = true});

  // Coins of this run, top left.
  canvasCoin(s, "CoinIcon", {-462.0f, kTop}, nullptr, ui::order::kLabel + 1);
  hud.coins = &ui::label(s, {.name = "CoinLabel", .text = "0", .at = {-262.0f, kTop}, .px = 60.0f,
                             .color = palette::gold, .align = Align::Left, .size = {280.0f, 80.0f}});

  // The HUD keeps the button's GameObject rather than the Button, hence the object() call on the
  // result.
  hud.pauseButton =
      &ui::button(s, {.name = "PauseButton", .icon = Icon::Pause, .at = {440.0f, kTop}, .size = {130.0f, 130.0f},
                      .fill = solidFill})
           .object();
  // Stages count from 1 and the array from 0, so stage 5 lands in banners[4].
  for (int i = 1; i <= 5; ++i) hud.banners[static_cast<std::size_t>(i - 1)] = &banner(s, t, i);

  // Skill bar above the turn buttons: shrink, armour, slow time, on a solid strip that also
  // holds the hint line above them (solid, so it is one plain fill and no blend).
  hud.skillBar = &ui::node(s, "SkillBar", {0.0f, -520.0f});
  ui::panel(s, {.name = "SkillStrip", .at = {0.0f, 30.0f}, .size = {920.0f, 300.0f},
                .border = palette::violet.withAlpha(0.55f), .fill = palette::night, .radius = 118.0f,
                .borderWidth = 2.0f, .parent = hud.skillBar, .order = ui::order::kBackdrop});
  // The slots stand 270 apart and each gauge is 196 wide, which leaves 74 units between
  // neighbouring rings.
  hud.shrink = skillSlot(s, *hud.skillBar, "SkillShrink", Icon::Shrink, palette::lime, -270.0f);
  hud.armour = skillSlot(s, *hud.skillBar, "SkillArmor", Icon::Shield, palette::cyan, 0.0f);
  hud.slowTime = skillSlot(s, *hud.skillBar, "SkillTime", Icon::Clock, palette::violet, 270.0f);
  // An empty slot says how to fill it.
  auto& hint = ui::label(s, {.name = "SkillTrayHint", .text = t[RunText::SkillsEmpty], .at = {0.0f, 142.0f}, .px = 34.0f,
                             .color = palette::dim, .size = {1000.0f, 46.0f}, .parent = hud.skillBar});
  hint.object().add<SkillTrayHint>().text = hint;
  return hud;
}

}  // namespace hx
