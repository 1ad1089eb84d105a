// The tutorial menu, "Menu 1". The tutorial's own steps come with the tutorial; until then a
// card explains the controls.
#include "scenes/tutorial_menu_scene.hpp"

#include "core/menu1.hpp"
#include "core/menukey.hpp"
#include "core/play_button_animation.hpp"
#include "engine/core/engine.hpp"
#include "scenes/look/balance_chip.hpp"
#include "scenes/look/hex_spinner.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/look/toast.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {

void buildTutorialMenuScene(Scene& s) {
  Engine& e = s.engine();
  s.create("Background").add<NeonBackground>();
  Menu1& menu = s.create("Menu1").add<Menu1>();
  Ref<Toast> toast = ui::toast(s, "Toast", {0.0f, 760.0f});
  // Shared by the three chips. The toast is looked up on each press, so a press after it is gone
  // does nothing.
  auto soon = [toast] {
    if (Toast* t = toast.get()) t->show("SHOP - COMING SOON");
  };

  // One height for the whole row. The chips are 300 wide and their centres 340 apart, which leaves
  // gaps of 40.
  constexpr float kTop = 868.0f;
  auto coins = ui::balanceChip(s, "Coins", Icon::Coin, palette::gold, {-340.0f, kTop}, 300.0f, soon);
  auto crystals = ui::balanceChip(s, "Crystals", Icon::Crystal, palette::cyan, {0.0f, kTop}, 300.0f, soon);
  auto keysChip = ui::balanceChip(s, "Keys", Icon::Key, palette::orange, {340.0f, kTop}, 300.0f, soon);
  menu.textMoney = coins.value;
  menu.textCrystal = crystals.value;
  // The key balance has its own component on its chip, while coins and crystals are both shown
  // through Menu1.
  keysChip.root->add<Menukey>().key = keysChip.value;

  auto& title = ui::label(s, "Title", "HEXORBIT", {0.0f, 600.0f}, 132.0f, palette::cyan, nullptr, Align::Center,
                          {1000.0f, 170.0f});
  title.glow = true;
  ui::label(s, "Welcome", "WELCOME, PILOT", {0.0f, 500.0f}, 44.0f, palette::magenta, nullptr, Align::Center,
            {1000.0f, 60.0f});
  GameObject& logo = ui::node(s, "Arena", {0.0f, 260.0f});
  auto& spinner = logo.add<HexSpinner>();
  // With a radius of 170 around y 260 the spinner takes up 90 to 430, between the card's top edge
  // at 70 and the bottom of the welcome line at 470. Enlarging it means moving its neighbours.
  spinner.radius = 170.0f;
  spinner.ringSeconds = 3.0f;

  auto& card = ui::panel(s, "HowToPlay", {0.0f, -130.0f}, {880.0f, 400.0f}, nullptr, palette::violet);
  GameObject& c = card.object();
  ui::label(s, "HowToPlayTitle", "HOW TO PLAY", {0.0f, 130.0f}, 56.0f, palette::gold, &c, Align::Center,
            {800.0f, 70.0f})
      .glow = true;
  constexpr const char* kLines[3] = {"Hold LEFT or RIGHT to circle the core", "Slip through the gap of every ring",
                                     "Each ring you pass scores a point"};
  // Places are relative to the card's centre: the lines land at 30, -50 and -130. The last one
  // ends at -158, inside the card's lower edge at -200, so a fourth line would need a taller card.
  for (int i = 0; i < 3; ++i)
    ui::label(s, "HowToPlayLine", kLines[i], {0.0f, 30.0f - 80.0f * static_cast<float>(i)}, 38.0f, palette::white,
              &c, Align::Center, {820.0f, 56.0f});

  // Play loads its scene by index, so it depends on the order in which scenes are registered; the
  // menu button below goes by name and does not.
  auto& play = ui::button(s, "PlayButton", "PLAY", Icon::Play, {0.0f, -500.0f}, {600.0f, 190.0f},
                          [&e] { e.loadScene(1); }, nullptr, palette::lime);
  play.captionSize = 86.0f;
  play.fill = Color::rgb(0x142A12, 0.92f);
  // Added to the button's own object, so the animation lives and dies with the button.
  play.object().add<PlayButtonAnimation>();

  auto& toMenu = ui::button(s, "MainMenuButton", "MAIN MENU", Icon::Home, {0.0f, -740.0f}, {460.0f, 110.0f},
                            [&e] { e.loadScene("Menu"); }, nullptr, palette::cyan);
  toMenu.captionSize = 40.0f;
}

}  // namespace hx
