// The tutorial menu, "Menu 1": balances, the tutorial's steps, play and the way to the menu.
#include "scenes/tutorial/tutorial_menu_scene.hpp"

#include "core/key_balance.hpp"
#include "core/tutorial_menu_balances.hpp"
#include "engine/core/engine.hpp"
#include "scenes/startup/startup_texts.hpp"
#include "scenes/tutorial/tutorial_steps.hpp"
#include "ui/neon_background.hpp"
#include "settings/tutorial.hpp"
#include "ui/bind.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {

void buildTutorialMenuScene(Scene& s) {
  const TutorialMenuTexts t(s, kTutorialMenuTexts);
  Engine& e = s.engine();
  s.create("Background").add<NeonBackground>();
  Menu1& menu = s.create("Menu1").add<Menu1>();
  Ref<Toast> toast = ui::toast(s, {.at = {0.0f, 760.0f}});
  // The callback takes the note's text now, because t is local to this builder and a chip can be
  // pressed long after it returns. The toast is held as a Ref and looked up on each press, so a
  // press once it is gone does nothing.
  auto soon = [toast, note = t[TutorialMenuText::ShopSoon]] {
    if (Toast* n = toast.get()) n->show(note);
  };

  // The chips are read back by position below: 0 coins, 1 crystals, 2 keys. Reordering these
  // entries without changing the indexes would put a balance under the wrong icon.
  const ui::BalanceBar bar = ui::balanceBar(s, {.entries = {{"Coins", Icon::Coin, palette::gold, 300.0f, soon},
                                                            {"Crystals", Icon::Crystal, palette::cyan, 300.0f, soon},
                                                            {"Keys", Icon::Key, palette::orange, 300.0f, soon}},
                                                .gap = 40.0f});
  menu.textMoney = bar.chips[0].value;
  menu.textCrystal = bar.chips[1].value;
  bar.chips[2].root->add<Menukey>().key = bar.chips[2].value;

  ui::title(s, {.text = t[TutorialMenuText::Title], .tagline = t[TutorialMenuText::Welcome], .taglineName = "Welcome",
                .taglinePx = 44.0f, .taglineHeight = 60.0f});
  Tutoriall& tut = buildTutorialSteps(s, {0.0f, 20.0f});

  ui::playButton(s, {.caption = t[TutorialMenuText::Play], .onClick = [&e] { e.loadScene(1); }, .at = {0.0f, -550.0f}});
  Button& leave = ui::button(s, {.name = "MainMenuButton", .caption = t[TutorialMenuText::MainMenu], .icon = Icon::Home,
                                 .at = {0.0f, -740.0f}, .size = {460.0f, 110.0f}, .captionSize = 40.0f, .back = true});
  // The tutorial's last step is bound to the same handler, so skipping the tutorial and finishing
  // it both go through Tutoriall::leave.
  ui::bind(leave, tut, &Tutoriall::leave);
  // Handed over here because the button is made after the steps.
  tut.skip = leave.object();
}

}  // namespace hx
