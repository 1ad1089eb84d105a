// The main menu, "Menu", as a scene editor would have saved it.
#include "scenes/menu_scene.hpp"

#include <array>
#include <functional>
#include <string>

#include "core/energhia_seconds.hpp"
#include "core/keys.hpp"
#include "core/menu.hpp"
#include "core/menukey.hpp"
#include "core/play_button_animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "run/record_menu.hpp"
#include "scenes/energy_shop_panel.hpp"
#include "scenes/level_names.hpp"
#include "scenes/look/balance_chip.hpp"
#include "scenes/look/full_energy_tag.hpp"
#include "scenes/look/hex_spinner.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/look/toast.hpp"
#include "scenes/two_player_record_panel.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {
namespace {

using Action = std::function<void()>;

// Says that an entry is still being built.
Action comingSoon(Ref<Toast> toast, std::string what) {
  return [toast, what = std::move(what)] {
    if (Toast* t = toast.get()) t->show(what + " - COMING SOON");
  };
}

void buildBalances(Scene& s, Menu& menu, const Ref<Toast>& toast, const ObjectRef& shop) {
  constexpr float kTop = 868.0f;
  constexpr float kWidth = 250.0f;
  auto coins = ui::balanceChip(s, "Coins", Icon::Coin, palette::gold, {-393.0f, kTop}, kWidth, comingSoon(toast, "SHOP"));
  auto crystals =
      ui::balanceChip(s, "Crystals", Icon::Crystal, palette::cyan, {-131.0f, kTop}, kWidth, comingSoon(toast, "HEROES"));
  auto keysChip = ui::balanceChip(s, "Keys", Icon::Key, palette::orange, {131.0f, kTop}, kWidth, comingSoon(toast, "SHOP"));
  auto trophies = ui::balanceChip(s, "Trophies", Icon::Trophy, palette::magenta, {393.0f, kTop}, kWidth,
                                  comingSoon(toast, "MISSIONS"));
  menu.textMoney = coins.value;
  menu.textCrystal = crystals.value;
  menu.textKubok = trophies.value;
  keysChip.root->add<Menukey>().key = keysChip.value;

  const Action openShop = [shop] { shop.setActive(true); };
  auto energy = ui::energyChip(s, "Energy", {-20.0f, 754.0f}, 700.0f, openShop);
  menu.eng = energy.value;
  menu.maxEng = energy.cap;
  // The countdown hides itself once energy is full.
  auto& countdown = ui::label(s, "EnergyCountdown", "", {150.0f, 0.0f}, 38.0f, palette::lime, energy.root,
                              Align::Left, {200.0f, 56.0f});
  energy.root->add<energhiaSeconds>().tttext = countdown;
  auto& full = ui::label(s, "EnergyFull", "FULL", {150.0f, 0.0f}, 38.0f, palette::lime, energy.root, Align::Left,
                         {200.0f, 56.0f});
  energy.root->add<FullEnergyTag>().text = full;
  auto& plus = ui::button(s, "EnergyShopButton", "+", Icon::None, {310.0f, 0.0f}, {84.0f, 84.0f}, openShop, energy.root,
                          palette::lime);
  plus.round = true;
  plus.captionSize = 64.0f;
}

void buildLogo(Scene& s) {
  auto& title = ui::label(s, "Title", "HEXORBIT", {0.0f, 600.0f}, 132.0f, palette::cyan, nullptr, Align::Center,
                          {1000.0f, 170.0f});
  title.glow = true;
  ui::label(s, "Tagline", "SURVIVE THE SHRINKING RINGS", {0.0f, 500.0f}, 38.0f, palette::magenta, nullptr,
            Align::Center, {1000.0f, 56.0f});
  GameObject& logo = ui::node(s, "Arena", {0.0f, 270.0f});
  auto& spinner = logo.add<HexSpinner>();
  spinner.radius = 190.0f;
  spinner.ringSeconds = 3.0f;
}

void buildRecord(Scene& s) {
  auto& panel = ui::panel(s, "RecordPanel", {0.0f, 10.0f}, {760.0f, 140.0f}, nullptr, palette::gold);
  panel.fill = Color::rgb(0x0B0820, 0.8f);
  GameObject& p = panel.object();
  ui::label(s, "RecordCaption", "BEST RUN", {-170.0f, 0.0f}, 44.0f, palette::dim, &p, Align::Left, {360.0f, 60.0f});
  auto& best = ui::label(s, "textRecord", "0", {170.0f, 0.0f}, 76.0f, palette::gold, &p, Align::Right, {360.0f, 90.0f});
  best.glow = true;

  GameObject& window = ui::node(s, "NewRecordWindew", {0.0f, 0.0f});
  // Dims the menu and takes every tap outside the window's button.
  auto& cover = ui::panel(s, "NewRecordCover", {0.0f, 0.0f}, {1080.0f, 1920.0f}, &window);
  cover.fill = Color::rgb(0x03020C, 0.75f);
  cover.borderWidth = 0.0f;
  cover.radius = 0.0f;
  cover.order = 249;
  auto& back = window.add<Panel>();
  back.size = {860.0f, 640.0f};
  back.fill = Color::rgb(0x0E0A26);
  back.border = palette::gold;
  back.order = 250;
  auto& title = ui::label(s, "NewRecordTitle", "NEW RECORD!", {0.0f, 190.0f}, 96.0f, palette::gold, &window,
                          Align::Center, {800.0f, 120.0f});
  title.glow = true;
  title.order = 251;
  auto& newBest = ui::label(s, "textNewRecord", "0", {0.0f, 30.0f}, 140.0f, palette::white, &window, Align::Center,
                            {700.0f, 170.0f});
  newBest.order = 251;
  window.setActive(false);

  auto& records = p.add<RecordMenu>();
  records.textRecord = best;
  records.textNewRecord = newBest;
  records.NewRecordWindew = window;
  Ref<RecordMenu> r = records;
  ObjectRef windowRef = window;
  // Closing writes "Record2" through Exit; hiding the window is the button's own part.
  auto& close = ui::button(
      s, "CloseNewRecord", "GREAT", Icon::Star, {0.0f, -200.0f}, {460.0f, 130.0f},
      [r, windowRef] {
        if (RecordMenu* m = r.get()) m->Exit();
        windowRef.setActive(false);
      },
      &window, palette::gold);
  close.order = 252;
}

void buildPlay(Scene& s, Menu& menu) {
  Engine& e = s.engine();
  auto& play = ui::button(s, "PlayButton", "PLAY", Icon::Play, {0.0f, -235.0f}, {600.0f, 190.0f},
                          [&e] { e.loadScene(1); }, nullptr, palette::lime);
  play.captionSize = 86.0f;
  play.fill = Color::rgb(0x142A12, 0.92f);
  play.object().add<PlayButtonAnimation>();

  Ref<Menu> m = menu;
  auto& tutorial = ui::button(
      s, "TutorialButton", "HOW TO PLAY", Icon::None, {0.0f, -420.0f}, {380.0f, 80.0f},
      [m] {
        if (Menu* x = m.get()) x->resScenTutorrial();
      },
      nullptr, palette::violet);
  tutorial.captionSize = 34.0f;
}

struct Entry {
  const char* name;
  const char* caption;
  Icon icon;
  Color accent;
};

void buildEntries(Scene& s, const Ref<Toast>& toast) {
  Engine& e = s.engine();
  constexpr std::array<Entry, 8> kEntries{{
      {"LevelsButton", "LEVELS", Icon::Levels, palette::cyan},
      {"HeroesButton", "HEROES", Icon::Hero, palette::magenta},
      {"ShopButton", "SHOP", Icon::Cart, palette::gold},
      {"RewardsButton", "REWARDS", Icon::Star, palette::lime},
      {"MissionsButton", "MISSIONS", Icon::Mission, palette::orange},
      {"WheelButton", "WHEEL", Icon::Wheel, palette::violet},
      {"TwoPlayersButton", "2 PLAYERS", Icon::Hero, palette::red},
      {"SettingsButton", "SETTINGS", Icon::Gear, palette::cyan},
  }};
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& entry = kEntries[i];
    const Vec2 at{-390.0f + 260.0f * static_cast<float>(i % 4), i < 4 ? -585.0f : -800.0f};
    Action go = comingSoon(toast, entry.caption);
    if (i == 0) go = [&e] { e.loadScene(levels::kMap); };
    if (i == 6) go = [&e] { e.loadScene(2); };
    auto& b = ui::button(s, entry.name, "", entry.icon, at, {150.0f, 150.0f}, go, nullptr, entry.accent);
    b.round = true;
    ui::label(s, std::string(entry.name) + "Caption", entry.caption, {at.x, at.y - 102.0f}, 30.0f, palette::white,
              nullptr, Align::Center, {250.0f, 44.0f});
  }
}

}  // namespace

void buildMenuScene(Scene& s) {
  s.create("Background").add<NeonBackground>();
  Menu& menu = s.create("Menu").add<Menu>();
  Toast& toast = ui::toast(s, "Toast", {0.0f, -420.0f});
  const ObjectRef shop = buildEnergyShop(s);
  buildBalances(s, menu, toast, shop);
  buildLogo(s);
  buildRecord(s);
  // With the two-player switch on, the pair's best stands in place of the survival best.
  const bool twoPlayers = s.engine().prefs().getInt(keys::Player2Int) == 1;
  buildTwoPlayerRecordPanel(s, twoPlayers);
  if (twoPlayers) s.find("RecordPanel")->setActive(false);
  buildPlay(s, menu);
  buildEntries(s, toast);
}

}  // namespace hx
