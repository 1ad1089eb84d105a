/*
 * Builds the pause and game-over panels as modals and returns pointers to their roots, buttons and
 * price label. The panels are hidden at the end of building and their buttons have no handlers
 * yet: the survival scene attaches those and the managers that work with the panels. Texts come
 * from RunTexts, which the one-argument versions create for the scene.
 */
#include "scenes/survival_panels.hpp"

#include "engine/widgets/sprite.hpp"
#include "scenes/survival_hud.hpp"
#include "ui/modal.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// The game-over panel sits under the pause panel: a lost run can never be paused.
constexpr int kGameOverBase = ui::order::kRunPanel;
// Four orders above the game-over panel's base, which leaves room for that panel's own layers
// underneath.
constexpr int kPauseBase = ui::order::kRunPanel + 4;

// Gives the card's buttons one size and caption height. The spec has no parent yet, so the caller
// sets it before passing the spec on.
ui::ButtonSpec cardButton(const char* name, std::string caption, Icon icon, float y, Color accent) {
  return {.name = name, .caption = std::move(caption), .icon = icon, .at = {0.0f, y}, .size = {620.0f, 148.0f},
          .accent = accent, .captionSize = 50.0f};
}

}  // namespace

// The temporary RunTexts lives until the call returns, so the builder may use it by reference but
// must not keep that reference.
PausePanel buildPausePanel(Scene& s) { return buildPausePanel(s, RunTexts(s, kRunTexts)); }
GameOverPanelParts buildGameOverPanel(Scene& s) { return buildGameOverPanel(s, RunTexts(s, kRunTexts)); }

PausePanel buildPausePanel(Scene& s, const RunTexts& t) {
  // The modal is not started hidden; the root is switched off at the end, once its children exist.
  ui::Modal m(s, {.name = "PausePanel", .base = kPauseBase, .cardSize = {780.0f, 760.0f}, .startHidden = false});
  // Labels and buttons hang from the root, not the card: the card is only drawn.
  GameObject& root = m.root();
  m.label({.name = "PauseTitle", .text = t[RunText::Paused], .at = {0.0f, 250.0f}, .px = 104.0f,
           .color = palette::cyan, .glow = true, .parent = &root});
  m.label({.name = "PauseHint", .text = t[RunText::PausedHint], .at = {0.0f, 150.0f}, .px = 38.0f,
           .color = palette::dim, .parent = &root});
  PausePanel p;
  p.root = &root;
  auto resume = cardButton("ContinueButton", t[RunText::Continue], Icon::Play, -10.0f, palette::lime);
  resume.parent = &root;
  // The spec is moved into the modal, so resume must not be read after this; p.resume points at
  // the finished button.
  p.resume = &m.button(std::move(resume));
  auto menu = cardButton("MenuButton", t[RunText::Menu], Icon::Home, -200.0f, palette::magenta);
  menu.parent = &root;
  p.menu = &m.button(std::move(menu));
  root.setActive(false);
  return p;
}

// The buttons are centred at 100, -90 and -280. With a height of 148 and steps of 190, 42 stays
// free between them.
GameOverPanelParts buildGameOverPanel(Scene& s, const RunTexts& t) {
  ui::Modal m(s, {.name = "GameOverPanel", .base = kGameOverBase, .cardSize = {860.0f, 900.0f},
                  .border = palette::magenta, .startHidden = false});
  GameObject& root = m.root();
  m.label({.name = "GameOverTitle", .text = t[RunText::GameOver], .at = {0.0f, 330.0f}, .px = 104.0f,
           .color = palette::magenta, .glow = true, .parent = &root});
  m.label({.name = "GameOverHint", .text = t[RunText::GameOverHint], .at = {0.0f, 225.0f}, .px = 38.0f,
           .color = palette::dim, .parent = &root});

  GameOverPanelParts g;
  g.root = &root;
  // The resume button draws its own words: the caption on the left, the price on the right.
  auto resume = cardButton("ResumeButton", "", Icon::None, 100.0f, palette::cyan);
  resume.parent = &root;
  g.resume = &m.button(std::move(resume));
  // ui::label and the sprites take a final order, so the modal's shift is applied once here and
  // shared by the button's contents.
  const int top = m.order(ui::order::ControlText);
  // A child of the button, so it moves and hides with it; shifted 90 to the left to make room for
  // the price.
  ui::label(s, {.name = "ResumeCaption", .text = t[RunText::Resume], .at = {-90.0f, 0.0f}, .px = 50.0f,
                .parent = &g.resume->object(), .order = top});
  GameObject& chip = ui::node(s, "ResumePrice", {180.0f, 0.0f}, &g.resume->object());
  // A bar 3 wide and 88 high. Its left edge is at 180 - 88 = 92 from the button's centre, between
  // caption and crystal.
  auto& divider = chip.add<Sprite>(PolygonShape{{{-88.0f, -44.0f}, {-85.0f, -44.0f}, {-85.0f, 44.0f}, {-88.0f, 44.0f}}},
                                   palette::cyan.withAlpha(0.5f), top);
  divider.space = Space::Canvas;
  canvasIcon(s, "ResumeCrystal", {-36.0f, 0.0f}, &chip, top, true);
  // The 0 is a starting text; wireGameOver hands this label to the manager along with the price.
  g.price = &ui::label(s, {.name = "ResumePriceLabel", .text = "0", .at = {34.0f, 0.0f}, .px = 52.0f,
                           .color = Color::rgb(0x9BEFFF), .size = {90.0f, 70.0f}, .parent = &chip, .order = top});

  auto restart = cardButton("RestartButton", t[RunText::PlayAgain], Icon::Restart, -90.0f, palette::lime);
  restart.parent = &root;
  g.restart = &m.button(std::move(restart));
  auto menu = cardButton("OverMenuButton", t[RunText::Menu], Icon::Home, -280.0f, palette::magenta);
  menu.parent = &root;
  g.menu = &m.button(std::move(menu));
  root.setActive(false);
  return g;
}

}  // namespace hx
