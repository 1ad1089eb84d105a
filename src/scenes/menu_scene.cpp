// The main menu, "Menu", built from the kit.
#include "scenes/menu_scene.hpp"

#include <array>
#include <functional>
#include <string>

#include "core/energhia_seconds.hpp"
#include "core/menu.hpp"
#include "core/menukey.hpp"
#include "engine/core/engine.hpp"
#include "run/record_menu.hpp"
#include "scenes/energy_shop_panel.hpp"
#include "scenes/level_names.hpp"
#include "scenes/menu_bank.hpp"
#include "scenes/look/full_energy_tag.hpp"
#include "scenes/look/hex_spinner.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/menu_texts.hpp"
#include "ui/bind.hpp"
#include "ui/modal.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

using Action = std::function<void()>;

// Says that an entry is still being built.
Action comingSoon(const MenuTexts& t, Ref<Toast> toast, std::string what) {
  // The note is formatted now and stored in the lambda, because t is a local of buildMenuScene and
  // is gone when the player presses. With what = "SHOP" the stored text is "SHOP — COMING SOON".
  return [toast, note = t.format(MenuText::ComingSoon, {what})] {
    if (Toast* n = toast.get()) n->show(note);
  };
}

// Creates the balance chips and the energy chip, then hands their labels to the components that
// use them. The order of the entries matters: the chips are picked by index below.
void buildBalances(Scene& s, const MenuTexts& t, Menu& menu, const Ref<Toast>& toast, const ObjectRef& shop) {
  const ui::BalanceBar bar = ui::balanceBar(
      s, {.entries = {{"Coins", Icon::Coin, palette::gold, 250.0f, comingSoon(t, toast, t[MenuText::Shop])},
                      {"Crystals", Icon::Crystal, palette::cyan, 250.0f, comingSoon(t, toast, t[MenuText::Heroes])},
                      {"Keys", Icon::Key, palette::orange, 250.0f, comingSoon(t, toast, t[MenuText::Shop])},
                      {"Trophies", Icon::Trophy, palette::magenta, 250.0f, comingSoon(t, toast, t[MenuText::Missions])}}});
  // Indices follow the entries above: 0 coins, 1 crystals, 2 keys, 3 trophies. Moving an entry
  // without changing these lines would hand Menu the wrong label.
  menu.textMoney = bar.chips[0].value;
  menu.textCrystal = bar.chips[1].value;
  menu.textKubok = bar.chips[3].value;
  // The key count goes to a Menukey on the chip itself, not to Menu, which is why index 2 is
  // absent from the three lines above.
  bar.chips[2].root->add<Menukey>().key = bar.chips[2].value;

  // Shared by the chip's badge and the "+" button. It holds its own copy of the reference, so it
  // stays usable after this function returns.
  const Action openShop = [shop] { shop.setActive(true); };
  const ui::EnergyChip energy = ui::energyChip(
      s, {.name = "Energy", .icon = Icon::Energy, .accent = palette::lime, .at = {-20.0f, 754.0f}, .width = 700.0f,
          .onBadge = openShop});
  menu.eng = energy.value;
  menu.maxEng = energy.cap;
  // The countdown hides itself once energy is full; "full" shows instead.
  const ui::LabelSpec status{.name = "EnergyCountdown", .at = {150.0f, 0.0f}, .px = 38.0f, .color = palette::lime,
                             .align = Align::Left, .size = {200.0f, 56.0f}, .parent = energy.root};
  energy.root->add<energhiaSeconds>().tttext = ui::label(s, status);
  // Copied from the countdown's spec so that both labels share place, size and colour. They take
  // turns in one spot, so only name and text may differ.
  ui::LabelSpec full = status;
  full.name = "EnergyFull";
  full.text = t[MenuText::Full];
  energy.root->add<FullEnergyTag>().text = ui::label(s, std::move(full));
  ui::button(s, {.name = "EnergyShopButton", .caption = "+", .at = {310.0f, 0.0f}, .size = {84.0f, 84.0f},
                 .accent = palette::lime, .captionSize = 64.0f, .onClick = openShop, .parent = energy.root,
                 .round = true});
}

// The title and the spinning hexagon are independent objects; neither is handed to Menu.
void buildLogo(Scene& s, const MenuTexts& t) {
  ui::title(s, {.text = t[MenuText::Title], .tagline = t[MenuText::Tagline]});
  GameObject& logo = ui::node(s, "Arena", {0.0f, 270.0f});
  auto& spinner = logo.add<HexSpinner>();
  spinner.radius = 190.0f;
  spinner.ringSeconds = 3.0f;
}

// Creates the labels and the window first and wires RecordMenu last, since it needs references to
// both numbers and to the window's root.
void buildRecord(Scene& s, const MenuTexts& t) {
  // The best run on the left, the bank of run coins beside it.
  auto& panel = ui::panel(s, {.name = "RecordPanel", .at = {-195.0f, 10.0f}, .size = {370.0f, 150.0f},
                              .border = palette::gold, .fill = Color::rgb(0x0B0820, 0.8f)});
  GameObject& p = panel.object();
  ui::label(s, {.name = "RecordCaption", .text = t[MenuText::BestRun], .at = {0.0f, 40.0f}, .px = 32.0f,
                .color = palette::dim, .size = {340.0f, 44.0f}, .parent = &p});
  auto& best = ui::label(s, {.name = "textRecord", .text = "0", .at = {0.0f, -18.0f}, .px = 68.0f,
                             .color = palette::gold, .size = {340.0f, 84.0f}, .glow = true, .parent = &p});
  // Same height and size as the record panel. The two stand 390 apart and are 370 wide, which
  // leaves a gap of 20.
  buildMenuBank(s, {195.0f, 10.0f}, {370.0f, 150.0f});

  ui::Modal window(s, {.name = "NewRecordWindew",
                       .base = ui::order::kPopup,
                       .cardSize = {860.0f, 640.0f},
                       .border = palette::gold,
                       .borderWidth = 4.0f,
                       .cardFill = Color::rgb(0x0E0A26),
                       .shade = Color::rgb(0x03020C, 0.75f),
                       .shadeName = "NewRecordCover",
                       .cardOnRoot = true});
  window.label({.name = "NewRecordTitle", .text = t[MenuText::NewRecord], .at = {0.0f, 190.0f}, .px = 96.0f,
                .color = palette::gold, .size = {800.0f, 120.0f}, .glow = true});
  auto& newBest = window.label({.name = "textNewRecord", .text = "0", .at = {0.0f, 30.0f}, .px = 140.0f,
                                .size = {700.0f, 170.0f}});

  // Sits on the panel and not on the window, so hiding the window does not switch off the object
  // that carries this component.
  auto& records = p.add<RecordMenu>();
  records.textRecord = best;
  records.textNewRecord = newBest;
  records.NewRecordWindew = window.root();
  // The close handler outlives this function, so it captures these references by value and not the
  // local window builder.
  Ref<RecordMenu> r = records;
  ObjectRef windowRef = window.root();
  // Closing writes "Record2" through Exit; hiding the window is the button's own part.
  window.button({.name = "CloseNewRecord",
                 .caption = t[MenuText::Great],
                 .icon = Icon::Star,
                 .at = {0.0f, -200.0f},
                 .size = {460.0f, 130.0f},
                 .accent = palette::gold,
                 .onClick = [close = ui::call(r, &RecordMenu::Exit), windowRef] {
                   // Exit runs while the window is still active; the window is hidden after it
                   // returns.
                   close();
                   windowRef.setActive(false);
                 }});
}

// Play loads scene 1 directly through the engine, while the tutorial button goes through Menu, so
// menu must exist before this runs.
void buildPlay(Scene& s, const MenuTexts& t, Menu& menu) {
  Engine& e = s.engine();
  ui::playButton(s, {.caption = t[MenuText::Play], .onClick = [&e] { e.loadScene(1); }});
  ui::button(s, {.name = "TutorialButton", .caption = t[MenuText::HowToPlay], .at = {0.0f, -420.0f},
                 .size = {380.0f, 80.0f}, .accent = palette::violet, .captionSize = 34.0f,
                 .onClick = ui::call(menu, &Menu::resScenTutorrial)});
}

// One round button of the lower grid. The caption is kept as a key, not a string, so the table can
// be constexpr and the language is picked when the scene is built. The name also gives the caption
// object its name: "WheelButton" yields "WheelButtonCaption".
struct Entry {
  const char* name;
  MenuText caption;
  Icon icon;
  Color accent;
};

// Lays the entries out in two rows of four. An entry's index decides both its cell and, for two of
// them, the scene it opens.
void buildEntries(Scene& s, const MenuTexts& t, const Ref<Toast>& toast) {
  Engine& e = s.engine();
  constexpr std::array<Entry, 8> kEntries{{
      {"LevelsButton", MenuText::Levels, Icon::Levels, palette::cyan},
      {"HeroesButton", MenuText::Heroes, Icon::Hero, palette::magenta},
      {"ShopButton", MenuText::Shop, Icon::Cart, palette::gold},
      {"RewardsButton", MenuText::Rewards, Icon::Star, palette::lime},
      {"MissionsButton", MenuText::Missions, Icon::Mission, palette::orange},
      {"WheelButton", MenuText::Wheel, Icon::Wheel, palette::violet},
      {"TwoPlayersButton", MenuText::TwoPlayers, Icon::Hero, palette::red},
      {"SettingsButton", MenuText::Settings, Icon::Gear, palette::cyan},
  }};
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& entry = kEntries[i];
    // Columns are 260 apart, from -390 to 390. Index 5 gives i % 4 = 1, so x = -130, and lands in
    // the second row at y = -800.
    const Vec2 at{-390.0f + 260.0f * static_cast<float>(i % 4), i < 4 ? -585.0f : -800.0f};
    Action go = comingSoon(t, toast, t[entry.caption]);
    // The toast is the default action; index 0 (levels) and index 6 (two players) replace it with
    // a scene load. Reordering kEntries means changing these two numbers as well.
    if (i == 0) go = [&e] { e.loadScene(levels::kMap); };
    if (i == 6) go = [&e] { e.loadScene(2); };
    ui::button(s, {.name = entry.name, .icon = entry.icon, .at = at, .size = {150.0f, 150.0f},
                   .accent = entry.accent, .onClick = std::move(go), .round = true});
    // Placed 102 under its button: -687 for the first row, -902 for the second.
    ui::label(s, {.name = std::string(entry.name) + "Caption", .text = t[entry.caption], .at = {at.x, at.y - 102.0f},
                  .px = 30.0f, .size = {250.0f, 44.0f}});
  }
}

}  // namespace

// Menu, the toast and the energy shop come first because the later builders take them as
// arguments. The texts object lives just for this call, so a handler must store finished strings
// and not a reference to it.
void buildMenuScene(Scene& s) {
  const MenuTexts t(s, kMenuTexts);
  s.create("Background").add<NeonBackground>();
  Menu& menu = s.create("Menu").add<Menu>();
  Toast& toast = ui::toast(s, {.at = {0.0f, -420.0f}});
  const ObjectRef shop = buildEnergyShop(s);
  buildBalances(s, t, menu, toast, shop);
  buildLogo(s, t);
  buildRecord(s, t);
  buildPlay(s, t, menu);
  buildEntries(s, t, toast);
}

}  // namespace hx
