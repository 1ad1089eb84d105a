/*
 * Builds the pause and game-over panels as hidden modals and hands their live parts over to the
 * code that runs them. Each builder makes a local ui::Modal, hangs labels and buttons from its
 * root, stores pointers to the parts that matter later, and switches the root off as its last
 * step. The game-over panel is then connected in a second step: showAccountOn copies its label
 * pointers and text patterns into a GameOverAccount, with resumeOffer preparing the part about the
 * paid resume. None of these structs owns the widgets they point to.
 */
#include "scenes/run/survival_panels.hpp"

#include <SDL_keycode.h>

#include <string>
#include <utility>

#include "engine/widgets/sprite.hpp"
#include "scenes/run/survival_hud.hpp"
#include "ui/modal.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// The game-over panel sits under the pause panel: a lost run can never be paused.
constexpr int kGameOverBase = ui::order::kRunPanel;
// Four orders above the game-over panel, so that the pause panel is drawn over it if the two ever
// overlap.
constexpr int kPauseBase = ui::order::kRunPanel + 4;

// Returns a definition, not a button, so that a caller can still set the parent, height or back
// flag before m.button consumes it. The x is fixed at 0, which lines the buttons up in one column.
ui::ButtonDef cardButton(const char* name, std::string caption, Icon icon, float y, Color accent) {
  return {.name = name, .caption = std::move(caption), .icon = icon, .at = {0.0f, y}, .size = {620.0f, 148.0f},
          .accent = accent, .captionSize = 50.0f};
}

}  // namespace

// The short forms make the texts from the scene itself. The temporary RunTexts lasts until the
// builder returns, which is enough because the builder reads it only while building.
PausePanel buildPausePanel(Scene& s) { return buildPausePanel(s, RunTexts(s, kRunTexts)); }
GameOverPanelParts buildGameOverPanel(Scene& s) { return buildGameOverPanel(s, RunTexts(s, kRunTexts)); }

PausePanel buildPausePanel(Scene& s, const RunTexts& t) {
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
  // The back flag goes to Continue here, but to Menu on the game-over panel, where there is no
  // paused run to return to.
  resume.back = true;
  p.resume = &m.button(std::move(resume));
  auto menu = cardButton("MenuButton", t[RunText::Menu], Icon::Home, -200.0f, palette::magenta);
  menu.parent = &root;
  p.menu = &m.button(std::move(menu));
  // The modal was made with startHidden off, so this call is what hides the panel. Whoever shows
  // it must activate p.root.
  root.setActive(false);
  return p;
}

GameOverPanelParts buildGameOverPanel(Scene& s, const RunTexts& t) {
  ui::Modal m(s, {.name = "GameOverPanel", .base = kGameOverBase, .cardSize = {860.0f, 940.0f},
                  .border = palette::magenta, .startHidden = false});
  GameObject& root = m.root();
  m.label({.name = "GameOverTitle", .text = t[RunText::GameOver], .at = {0.0f, 375.0f}, .px = 96.0f,
           .color = palette::magenta, .glow = true, .parent = &root});

  GameOverPanelParts g;
  g.root = &root;
  // The run's account: score and best, a new best as it happens, the coins going to the bank.
  g.score = &m.label({.name = "GameOverScore", .text = "", .at = {-200.0f, 265.0f}, .px = 50.0f,
                      .size = {380.0f, 70.0f}, .parent = &root});
  g.best = &m.label({.name = "GameOverBest", .text = "", .at = {200.0f, 265.0f}, .px = 50.0f, .color = palette::gold,
                     .size = {380.0f, 70.0f}, .parent = &root});
  g.newBest = &m.label({.name = "GameOverNewBest", .text = t[RunText::NewBest], .at = {0.0f, 310.0f}, .px = 38.0f,
                        .color = palette::gold, .size = {600.0f, 50.0f}, .glow = true, .parent = &root})
                   .object();
  // This replaces the 310 given in the definition: the mark ends up between the score row at 265
  // and the coins row at 144.
  g.newBest->localPosition.y = 208.0f;
  // Hidden by default, so a run without a record shows no mark. The account receives this object
  // through showAccountOn.
  g.newBest->setActive(false);
  // The coin is created on the scene and not through the modal, so its draw order has to be worked
  // out from the modal's base here.
  const int text = m.order(ui::order::Text);
  canvasCoin(s, "GameOverCoinIcon", {-190.0f, 144.0f}, &root, text);
  g.coins = &m.label({.name = "GameOverCoins", .text = "", .at = {40.0f, 144.0f}, .px = 44.0f, .color = palette::gold,
                      .align = Align::Left, .size = {420.0f, 60.0f}, .parent = &root});
  // The final x, in place of the 40 in the definition.
  g.coins->object().localPosition.x = 60.0f;

  // The resume button draws its own words: the caption on the left, the price on the right.
  auto resume = cardButton("ResumeButton", "", Icon::None, 35.0f, palette::token);
  resume.parent = &root;
  resume.size.y = 130.0f;
  g.resume = &m.button(std::move(resume));
  const int top = m.order(ui::order::ControlText);
  // Child of the button, so its position counts from the button's centre. It needs the ControlText
  // order to be drawn above the button's own face.
  g.resumeCaption = &ui::label(s, {.name = "ResumeCaption", .text = t[RunText::Resume], .at = {-90.0f, 0.0f},
                                   .px = 50.0f, .parent = &g.resume->object(), .order = top});
  GameObject& chip = ui::node(s, "ResumePrice", {180.0f, 0.0f}, &g.resume->object());
  // A bar 3 units wide and 88 high. With the chip at 180 it stands at 92 to 95 from the button's
  // centre, between the caption on the left and the token and price on the right.
  auto& divider = chip.add<Sprite>(PolygonShape{{{-88.0f, -44.0f}, {-85.0f, -44.0f}, {-85.0f, 44.0f}, {-88.0f, 44.0f}}},
                                   palette::token.withAlpha(0.5f), top);
  divider.space = Space::Canvas;
  ui::icon(s, {.name = "ResumeToken", .icon = Icon::Token, .at = {-36.0f, 0.0f}, .px = 58.0f, .color = palette::token,
               .parent = &chip, .order = top});
  g.price = &ui::label(s, {.name = "ResumePriceLabel", .text = "0", .at = {34.0f, 0.0f}, .px = 52.0f,
                           .color = palette::token, .size = {90.0f, 70.0f}, .parent = &chip, .order = top});
  // What the player has against the price, and where more come from.
  g.crystals = &m.label({.name = "ResumeCrystals", .text = "", .at = {0.0f, -62.0f}, .px = 36.0f,
                         .color = palette::token, .size = {780.0f, 50.0f}, .parent = &root});
  m.label({.name = "ResumeCrystalsFrom", .text = t[RunText::TokensFrom], .at = {0.0f, -108.0f}, .px = 34.0f,
           .color = palette::dim, .size = {800.0f, 40.0f}, .parent = &root});

  // The lower buttons are cut from 148 to 130 high so the column fits: this one spans -280 to
  // -150, just under the token hint that ends at -128, and Menu spans -435 to -305 inside a card
  // that ends at -470.
  auto restart = cardButton("RestartButton", t[RunText::PlayAgain], Icon::Restart, -215.0f, palette::lime);
  restart.parent = &root;
  restart.size.y = 130.0f;
  g.restart = &m.button(std::move(restart));
  auto menu = cardButton("OverMenuButton", t[RunText::Menu], Icon::Home, -370.0f, palette::magenta);
  menu.parent = &root;
  menu.size.y = 130.0f;
  menu.back = true;
  g.menu = &m.button(std::move(menu));
  root.setActive(false);
  return g;
}

// Copies the panel's pointers, so the panel's widgets must live as long as the offer is used. The
// pattern keeps its two {} slots, for the tokens held and the price.
ResumeOffer resumeOffer(const GameOverPanelParts& panel, std::string crystalsPattern) {
  ResumeOffer o;
  o.crystalsText = panel.crystals;
  o.resume = panel.resume;
  o.resumeCaption = panel.resumeCaption;
  o.price = panel.price;
  o.crystalsPattern = std::move(crystalsPattern);
  return o;
}

// Replaces account.offer as a whole, so anything else a caller wants to set on the offer must come
// after this call. The patterns are passed unfilled because the numbers are not known yet: SCORE
// {} becomes SCORE 12 only once the run has ended. The coins label is not passed on here.
void showAccountOn(GameOverAccount& account, const GameOverPanelParts& panel, const RunTexts& t) {
  account.scoreText = panel.score;
  account.bestText = panel.best;
  account.newBest = panel.newBest;
  account.offer = resumeOffer(panel, t[RunText::YourTokens]);
  account.scorePattern = t[RunText::Score];
  account.bestPattern = t[RunText::Best];
}

}  // namespace hx
