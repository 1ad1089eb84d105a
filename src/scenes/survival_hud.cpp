/*
 * Builds the widgets shown during a survival run and returns pointers to the ones that change,
 * gathered in a SurvivalHud. Nothing here reacts to input: the buttons get no handlers and the
 * numbers start at zero, so the caller has to wire them to the run's components. canvasIcon is
 * also used by the game-over panel for its crystal.
 */
#include "scenes/survival_hud.hpp"

#include <string>

#include "engine/widgets/sprite.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {
namespace {

// Height of the top row's centre line: coins and the pause button sit on it, the score 10 below
// and its caption 62 above.
constexpr float kTop = 838.0f;

// stage counts from 1 and indexes the five-entry tables as stage - 1, so it must lie between 1 and
// 5.
GameObject& banner(Scene& s, int stage) {
  static constexpr const char* kTitles[5] = {"STAGE 1", "STAGE 2", "STAGE 3", "STAGE 4", "STAGE 5"};
  static constexpr const char* kTags[5] = {"Find the gap", "The rings start to spin", "Half the gap",
                                           "Double walls", "Everything at once"};
  GameObject& root = ui::node(s, "textStage" + std::to_string(stage), {0.0f, 560.0f});
  root.add<BannerPulse>();
  auto& title = ui::label(s, "Title", kTitles[stage - 1], {0.0f, 30.0f}, 96.0f, palette::stage(stage), &root);
  title.glow = true;
  ui::label(s, "Subtitle", kTags[stage - 1], {0.0f, -60.0f}, 44.0f, palette::white, &root);
  // The five banners share one position, so just the first stage's starts visible.
  root.setActive(stage == 1);
  return root;
}

// Builds one skill's gauge, button and charge badge as siblings under the bar, so their positions
// are measured from the bar's centre.
SkillSlot skillSlot(Scene& s, GameObject& bar, const char* name, Icon icon, Color accent, float x) {
  SkillSlot slot;
  const std::string base = name;
  GameObject& gaugeObject = ui::node(s, base + "Gauge", {x, 0.0f}, &bar);
  slot.gauge = &gaugeObject.add<FillImage>();
  slot.gauge->style = FillImage::Style::Radial;
  // The gauge is 196 wide and the button 148, so a ring 24 wide stays visible around the button.
  slot.gauge->size = {196.0f, 196.0f};
  slot.gauge->color = accent;
  slot.gauge->back = accent.withAlpha(0.14f);
  slot.gauge->fillAmount = 0.0f;
  slot.gauge->order = 68;

  slot.button = &ui::button(s, base, "", icon, {x, 0.0f}, {148.0f, 148.0f}, nullptr, &bar, accent);
  slot.button->round = true;
  slot.button->interactable = false;  // the stock decides once the run starts

  // The charges left, on a badge at the button's shoulder.
  GameObject& badge = ui::node(s, base + "Badge", {x + 66.0f, 62.0f}, &bar);
  auto& disc = badge.add<Sprite>();
  disc.space = Space::Canvas;
  // Orders rise from the gauge at 68 to the disc at 72 and the number at 73, which keeps the
  // charge count on top.
  disc.order = 72;
  // The dark circle of radius 28 over the accent one of 33 leaves a rim 5 wide.
  disc.layers.push_back({CircleShape{{0.0f, 0.0f}, 33.0f}, accent, 0.0f});
  disc.layers.push_back({CircleShape{{0.0f, 0.0f}, 28.0f}, palette::night, 0.0f});
  slot.count = &ui::label(s, base + "Count", "0", {0.0f, 0.0f}, 34.0f, palette::white, &badge);
  slot.count->size = {60.0f, 44.0f};
  slot.count->order = 73;
  return slot;
}

}  // namespace

// Draws a crystal or a coin from plain shapes, about 60 units high, centred on the node.
GameObject& canvasIcon(Scene& s, std::string name, Vec2 at, GameObject* parent, int order, bool crystal) {
  GameObject& o = ui::node(s, std::move(name), at, parent);
  auto& sprite = o.add<Sprite>();
  sprite.space = Space::Canvas;
  sprite.order = order;
  sprite.glow = 6.0f;
  if (crystal) {
    const Color c = Color::rgb(0x7FE8FF);
    // The body comes first, then a pale facet in the middle and a light band across the top; the
    // single point at y = -30 faces down.
    sprite.layers.push_back({PolygonShape{{{0.0f, -30.0f}, {26.0f, 6.0f}, {15.0f, 22.0f}, {-15.0f, 22.0f}, {-26.0f, 6.0f}}},
                             c, 0.0f});
    sprite.layers.push_back({PolygonShape{{{0.0f, -30.0f}, {10.0f, 6.0f}, {-10.0f, 6.0f}}}, palette::white.withAlpha(0.6f), 0.0f});
    sprite.layers.push_back({PolygonShape{{{-15.0f, 22.0f}, {-26.0f, 6.0f}, {26.0f, 6.0f}, {15.0f, 22.0f}}},
                             Color::rgb(0xC8F6FF), 0.0f});
  } else {
    // Three circles of radius 30, 23 and 10 leave a gold rim 7 wide and a gold centre on a darker
    // face.
    sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, 30.0f}, palette::gold, 0.0f});
    sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, 23.0f}, Color::rgb(0xB8860B), 0.0f});
    sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, 10.0f}, palette::gold, 0.0f});
  }
  return o;
}

// The returned pointers refer to objects that the scene owns, so they must not be used after it is
// gone.
SurvivalHud buildSurvivalHud(Scene& s) {
  SurvivalHud hud;

  // Score, centred at the top: best first, then this run.
  auto& caption = ui::label(s, "ScoreCaption", "BEST  /  SCORE", {0.0f, kTop + 62.0f}, 30.0f, palette::dim);
  caption.order = 60;
  hud.score = &ui::label(s, "ScoreLabel", "0 / 0", {0.0f, kTop - 10.0f}, 92.0f, palette::white);
  hud.score->glow = true;

  // Coins of this run, top left.
  canvasIcon(s, "CoinIcon", {-462.0f, kTop}, nullptr, 61, false);
  hud.coins = &ui::label(s, "CoinLabel", "0", {-262.0f, kTop}, 60.0f, palette::gold, nullptr, Align::Left,
                         {280.0f, 80.0f});

  // Stores the button's object rather than the Button, because other components switch the whole
  // object; the wiring gets the Button back from it.
  hud.pauseButton =
      &ui::button(s, "PauseButton", "", Icon::Pause, {440.0f, kTop}, {130.0f, 130.0f}, nullptr).object();
  // Stage i goes to slot i - 1, so banners[0] is stage 1.
  for (int i = 1; i <= 5; ++i) hud.banners[static_cast<std::size_t>(i - 1)] = &banner(s, i);

  // Skill bar above the turn buttons: shrink, armour, slow time.
  hud.skillBar = &ui::node(s, "SkillBar", {0.0f, -520.0f});
  auto& strip = hud.skillBar->add<Panel>();
  strip.size = {900.0f, 236.0f};
  strip.fill = palette::deep.withAlpha(0.0f);  // an outline only: a filled strip is the costliest thing on screen in software
  strip.border = palette::violet.withAlpha(0.55f);
  strip.borderWidth = 2.0f;
  // Half the strip's height of 236, which makes its ends full half circles.
  strip.radius = 118.0f;
  strip.order = 40;
  // Slots are 270 apart and the gauges 196 wide, which leaves 74 between neighbours; the outer
  // gauges end at 368, inside the strip's half width of 450.
  hud.shrink = skillSlot(s, *hud.skillBar, "SkillShrink", Icon::Shrink, palette::lime, -270.0f);
  hud.armour = skillSlot(s, *hud.skillBar, "SkillArmor", Icon::Shield, palette::cyan, 0.0f);
  hud.slowTime = skillSlot(s, *hud.skillBar, "SkillTime", Icon::Clock, palette::violet, 270.0f);
  return hud;
}

}  // namespace hx
