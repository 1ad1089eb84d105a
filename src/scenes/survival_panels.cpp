#include "scenes/survival_panels.hpp"

#include "engine/widgets/sprite.hpp"
#include "scenes/survival_hud.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {
namespace {

// Full-screen shade plus a neon-bordered card; the card's widgets draw from `order` up.
GameObject& shadeWithCard(Scene& s, const char* name, Vec2 cardSize, Color border, int order) {
  GameObject& root = ui::node(s, name, {0.0f, 0.0f});
  auto& shade = root.add<Panel>();
  shade.size = {1080.0f, 1920.0f};
  shade.fill = palette::night.withAlpha(0.62f);
  shade.borderWidth = 0.0f;
  shade.radius = 0.0f;
  shade.order = order;
  auto& card = ui::panel(s, std::string(name) + "Card", {0.0f, 0.0f}, cardSize, &root, border);
  card.borderWidth = 5.0f;
  card.order = order + 1;
  return root;
}

Button& cardButton(Scene& s, const char* name, const char* caption, Icon icon, float y, Color accent,
                   GameObject& parent, int order) {
  auto& b = ui::button(s, name, caption, icon, {0.0f, y}, {620.0f, 148.0f}, nullptr, &parent, accent);
  b.captionSize = 50.0f;
  b.order = order;
  return b;
}

}  // namespace

PausePanel buildPausePanel(Scene& s) {
  PausePanel p;
  p.root = &shadeWithCard(s, "PausePanel", {780.0f, 760.0f}, palette::cyan, 84);
  auto& title = ui::label(s, "PauseTitle", "PAUSED", {0.0f, 250.0f}, 104.0f, palette::cyan, p.root);
  title.glow = true;
  title.order = 86;
  auto& hint = ui::label(s, "PauseHint", "The rings will wait for you", {0.0f, 150.0f}, 38.0f, palette::dim, p.root);
  hint.order = 86;
  p.resume = &cardButton(s, "ContinueButton", "CONTINUE", Icon::Play, -10.0f, palette::lime, *p.root, 87);
  p.menu = &cardButton(s, "MenuButton", "MENU", Icon::Home, -200.0f, palette::magenta, *p.root, 87);
  p.root->setActive(false);
  return p;
}

GameOverPanelParts buildGameOverPanel(Scene& s) {
  GameOverPanelParts g;
  g.root = &shadeWithCard(s, "GameOverPanel", {860.0f, 900.0f}, palette::magenta, 80);
  auto& title = ui::label(s, "GameOverTitle", "GAME OVER", {0.0f, 330.0f}, 104.0f, palette::magenta, g.root);
  title.glow = true;
  title.order = 82;
  auto& hint = ui::label(s, "GameOverHint", "Keep your score and coins:", {0.0f, 225.0f}, 38.0f, palette::dim, g.root);
  hint.order = 82;

  // The resume button draws its own words: the caption on the left, the price on the right.
  g.resume = &cardButton(s, "ResumeButton", "", Icon::None, 100.0f, palette::cyan, *g.root, 83);
  auto& words = ui::label(s, "ResumeCaption", "RESUME", {-90.0f, 0.0f}, 50.0f, palette::white, &g.resume->object());
  words.order = 84;
  GameObject& chip = ui::node(s, "ResumePrice", {180.0f, 0.0f}, &g.resume->object());
  auto& divider = chip.add<Sprite>(PolygonShape{{{-88.0f, -44.0f}, {-85.0f, -44.0f}, {-85.0f, 44.0f}, {-88.0f, 44.0f}}},
                                   palette::cyan.withAlpha(0.5f), 84);
  divider.space = Space::Canvas;
  canvasIcon(s, "ResumeCrystal", {-36.0f, 0.0f}, &chip, 84, true);
  g.price = &ui::label(s, "ResumePriceLabel", "0", {34.0f, 0.0f}, 52.0f, Color::rgb(0x9BEFFF), &chip, Align::Center,
                       {90.0f, 70.0f});
  g.price->order = 84;

  g.restart = &cardButton(s, "RestartButton", "PLAY AGAIN", Icon::Restart, -90.0f, palette::lime, *g.root, 83);
  g.menu = &cardButton(s, "OverMenuButton", "MENU", Icon::Home, -280.0f, palette::magenta, *g.root, 83);
  g.root->setActive(false);
  return g;
}

}  // namespace hx
