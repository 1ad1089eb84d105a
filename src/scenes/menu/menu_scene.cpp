// The main menu, "Menu", built from the kit.
#include "scenes/menu/menu_scene.hpp"

#include <array>
#include <functional>
#include <cstdlib>
#include <string>

#include "core/energy_countdown.hpp"
#include "core/full_energy_tag.hpp"
#include "core/key_balance.hpp"
#include "core/keys.hpp"
#include "core/main_menu.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "heroes/chosen_hero_body.hpp"
#include "replay/daily_entry.hpp"
#include "replay/replay_desk.hpp"
#include "rewards/reward_screen_pieces.hpp"
#include "run/menu_best_score.hpp"
#include "scenes/heroes/heroes_scene.hpp"
#include "scenes/levels/level_names.hpp"
#include "scenes/menu/menu_bank.hpp"
#include "scenes/menu/menu_texts.hpp"
#include "scenes/rewards/reward_names.hpp"
#include "scenes/rewards/reward_screen_frame.hpp"
#include "scenes/settings/settings_panel.hpp"
#include "scenes/shop/energy_shop_panel.hpp"
#include "scenes/shop/shop_scene.hpp"
#include "scenes/twoplayer/two_player_record_panel.hpp"
#include "services/ads_button.hpp"
#include "services/ads_initialize.hpp"
#include "ui/bind.hpp"
#include "ui/hex_spinner.hpp"
#include "ui/modal.hpp"
#include "ui/neon_background.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

using Action = std::function<void()>;

// Says that an entry is still being built.
Action comingSoon(const MenuTexts& t, Ref<Toast> toast, std::string what) {
  // The note is formatted now, while the text table is at hand, and the toast is looked up at tap
  // time, so a missing toast is simply skipped.
  return [toast, note = t.format(MenuText::ComingSoon, {what})] {
    if (Toast* n = toast.get()) n->show(note);
  };
}

// The handler keeps only the view, not the characters, so `scene` must name text that outlives the
// button, such as a constant. A temporary string would dangle by the time of the tap.
Action open(Engine& e, std::string_view scene) {
  return [&e, scene] { e.loadScene(scene); };
}

// Two-player mode locks the shop, whichever way in.
Action openShop(Engine& e) {
  // The mode is read on each tap, so switching it in the settings takes effect without rebuilding
  // the menu. Any stored value other than 1 lets the shop open.
  return [&e] {
    if (e.prefs().getInt(keys::Player2Int) != 1) e.loadScene(kShopScene);
  };
}

// Chips are picked by position: 0 Coins, 1 Crystals, 2 Keys, 3 Trophies. Menu gets the labels of
// three of them, while the key count goes to a Menukey on its own chip. Changing the order of the
// entries means changing these indices.
void buildBalances(Scene& s, const MenuTexts& t, Menu& menu, const Ref<Toast>& toast, const ObjectRef& shop) {
  Engine& e = s.engine();
  const ui::BalanceBar bar = ui::balanceBar(
      s, {.entries = {{"Coins", Icon::Coin, palette::gold, 250.0f, openShop(e)},
                      {"Crystals", Icon::Crystal, palette::cyan, 250.0f, open(e, kHeroesScene)},
                      {"Keys", Icon::Key, palette::orange, 250.0f, openShop(e)},
                      {"Trophies", Icon::Trophy, palette::magenta, 250.0f, comingSoon(t, toast, t[MenuText::Missions])}}});
  menu.textMoney = bar.chips[0].value;
  menu.textCrystal = bar.chips[1].value;
  menu.textKubok = bar.chips[3].value;
  bar.chips[2].root->add<Menukey>().key = bar.chips[2].value;

  // From here on this name hides the function openShop: it shows the energy shop panel within the
  // menu instead of loading the shop scene, and has no two-player check. The chips above still use
  // the function.
  const Action openShop = [shop] { shop.setActive(true); };
  const ui::EnergyChip energy = ui::energyChip(
      s, {.name = "Energy", .icon = Icon::Energy, .accent = palette::lime, .at = {-20.0f, 754.0f}, .width = 700.0f,
          .onBadge = openShop});
  menu.eng = energy.value;
  menu.maxEng = energy.cap;
  // The countdown hides itself once energy is full; "full" shows instead.
  const ui::LabelDef status{.name = "EnergyCountdown", .at = {150.0f, 0.0f}, .px = 38.0f, .color = palette::lime,
                             .align = Align::Left, .size = {200.0f, 56.0f}, .parent = energy.root};
  energy.root->add<energhiaSeconds>().tttext = ui::label(s, status);
  // Copied from the countdown's definition so both labels share one spot and style, and one can
  // take the other's place without a shift. Only the name and text differ.
  ui::LabelDef full = status;
  full.name = "EnergyFull";
  full.text = t[MenuText::Full];
  energy.root->add<FullEnergyTag>().text = ui::label(s, std::move(full));
  // Drawn 84 wide, touched over a finger's width.
  ui::button(s, {.name = "EnergyShopButton", .caption = "+", .at = {310.0f, 0.0f},
                 .size = {ui::kTouchTarget, ui::kTouchTarget}, .accent = palette::lime,
                 .captionSize = 64.0f * ui::kTouchTarget / 84.0f, .onClick = openShop, .parent = energy.root,
                 .round = true})
      .discSize = 84.0f;
}

void buildLogo(Scene& s, const MenuTexts& t) {
  ui::title(s, {.text = t[MenuText::Title], .tagline = t[MenuText::Tagline]});
  GameObject& logo = ui::node(s, "Arena", {0.0f, 270.0f});
  auto& spinner = logo.add<HexSpinner>();
  spinner.radius = 190.0f;
  spinner.ringSeconds = 3.0f;
}

// The panel spans x from -380 to -10 and the bank from 10 to 380, a gap of 20 about the centre.
// The settings find this panel by the name "RecordPanel", so renaming it here breaks that lookup.
void buildRecord(Scene& s, const MenuTexts& t) {
  // The best run on the left, the bank of run coins beside it.
  auto& panel = ui::panel(s, {.name = "RecordPanel", .at = {-195.0f, 10.0f}, .size = {370.0f, 150.0f},
                              .border = palette::gold, .fill = Color::rgb(0x0B0820, 0.8f)});
  GameObject& p = panel.object();
  ui::label(s, {.name = "RecordCaption", .text = t[MenuText::BestRun], .at = {0.0f, 40.0f}, .px = 34.0f,
                .color = palette::dim, .size = {340.0f, 44.0f}, .parent = &p});
  auto& best = ui::label(s, {.name = "textRecord", .text = "0", .at = {0.0f, -18.0f}, .px = 68.0f,
                             .color = palette::gold, .size = {340.0f, 84.0f}, .glow = true, .parent = &p});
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

  // Sits on the panel but also drives the new-record window, so it needs both number labels and
  // the window's root.
  auto& records = p.add<RecordMenu>();
  records.textRecord = best;
  records.textNewRecord = newBest;
  records.NewRecordWindew = window.root();
  // The close handler runs long after this function has returned and the local `window` is gone,
  // so it captures references to the component and the root object instead.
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
                   // Exit goes first, so the record is stored before the window disappears.
                   close();
                   windowRef.setActive(false);
                 },
                 .back = true});
}

// Play loads its scene by index, so it depends on the order in which scenes are registered. The
// tutorial goes through the Menu component instead.
void buildPlay(Scene& s, const MenuTexts& t, Menu& menu) {
  Engine& e = s.engine();
  ui::playButton(s, {.caption = t[MenuText::Play], .onClick = [&e] { e.loadScene(1); }, .at = {0.0f, -200.0f}});
  ui::button(s, {.name = "TutorialButton", .caption = t[MenuText::HowToPlay], .at = {0.0f, -385.0f},
                 .size = {400.0f, ui::kTouchTarget}, .accent = palette::violet, .captionSize = 36.0f,
                 .onClick = ui::call(menu, &Menu::resScenTutorrial)});
}

// The day's challenge: the same rings for everyone today, no energy price; a badge until played.
void buildDaily(Scene& s, const MenuTexts& t) {
  Engine& e = s.engine();
  // Also places the neighbours: the status line sits 87 below it at y -472, and Best Runs mirrors
  // it at x 385.
  constexpr Vec2 kAt{-385.0f, -385.0f};
  Button& b = ui::button(s, {.name = "Daily Challenge", .caption = t[MenuText::Daily], .icon = Icon::Star,
                             .at = kAt, .size = {250.0f, ui::kTouchTarget}, .accent = palette::gold,
                             .captionSize = 34.0f, .onClick = [&e] {
                               // The desk is looked up on each tap; without one the tap does
                               // nothing.
                               if (replay::ReplayDesk* desk = replay::ReplayDesk::of(e)) desk->playDaily();
                             }});
  // Under the whole row: the day's status is longer than the button is wide.
  Label& status = ui::label(s, {.name = "DailyCountdown", .text = "", .at = {0.0f, kAt.y - 87.0f}, .px = 34.0f,
                                .color = palette::gold, .size = {1040.0f, 40.0f}});
  // The label starts empty and DailyEntry gets it with two patterns, one for a day still open and
  // one for a day already played.
  auto& entry = b.object().add<replay::DailyEntry>();
  entry.status = status;
  entry.openPattern = t[MenuText::DailyOpen];
  entry.playedPattern = t[MenuText::DailyPlayed];
  // Passed as a condition, not a fixed value, because playedToday can change. With no desk it is
  // false, so no badge is asked for.
  addBadge(s, b.object(), [&e] {
    const replay::ReplayDesk* desk = replay::ReplayDesk::of(e);
    return desk && !desk->daily().playedToday;
  });
  // Across from it, each mode's and stage's best run to watch.
  ui::button(s, {.name = "Best Runs", .caption = t[MenuText::BestRuns], .at = {-kAt.x, kAt.y},
                 .size = {250.0f, ui::kTouchTarget}, .accent = palette::cyan, .captionSize = 34.0f,
                 .onClick = [&e] { e.loadScene("Best Runs"); }});
}

// The heroes entry shows the chosen hero's body, following the choice.
void showChosenHero(Scene& s, GameObject& button) {
  // The bodies hang under the button, so they follow its position.
  GameObject& bodies = ui::node(s, "ChosenHero", {}, &button);
  const auto cars = canvasHeroBodies(s, bodies, 40.0f, ui::order::kButton + 1);
  auto& shown = bodies.add<NumberHerolob>();
  // Pointers to the eleven separate fields let a loop fill them in order: body 0 goes to car1,
  // body 10 to car11. The list of bodies must not grow past eleven without a matching field here,
  // or the loop runs off the array.
  ObjectRef* refs[11] = {&shown.car1, &shown.car2, &shown.car3, &shown.car4,  &shown.car5, &shown.car6,
                         &shown.car7, &shown.car8, &shown.car9, &shown.car10, &shown.car11};
  for (std::size_t i = 0; i < cars.size(); ++i) *refs[i] = *cars[i];
}

// A video for players who want to support the game; it pays nothing, and says so.
void buildSupportVideo(Scene& s, const MenuTexts& t) {
  // Button, captions and AdsButton share this holder, so moving it moves the whole group. The
  // button starts out not interactable, and AdsButton is handed its object as well as its tap.
  GameObject& holder = ui::node(s, "SupportVideo", {395.0f, 350.0f});
  auto& button = ui::button(s, {.name = "SupportVideoButton", .icon = Icon::Video,
                                .size = {ui::kTouchTarget, ui::kTouchTarget}, .accent = palette::violet,
                                .parent = &holder, .round = true, .interactable = false});
  ui::label(s, {.name = "SupportVideoCaption", .text = t[MenuText::SupportUs], .at = {0.0f, -88.0f}, .px = 34.0f,
                .size = {290.0f, 46.0f}, .parent = &holder});
  // The note in two lines, split at its middle space: one line at a size a phone reads runs off the screen.
  const std::string note = t[MenuText::NoReward];
  // npos means no space has been found yet. If that stays so, the whole note goes on the first
  // line and the second is empty.
  std::size_t cut = std::string::npos;
  // Distances are compared doubled to avoid halves. In a note of 20 bytes with spaces at 6 and 11,
  // |12 - 20| = 8 loses to |22 - 20| = 2, so the cut is at 11. On a tie the earlier space stays.
  // Sizes are in bytes, but cutting at a space cannot split a multi-byte letter.
  for (std::size_t i = note.find(' '); i != std::string::npos; i = note.find(' ', i + 1))
    if (cut == std::string::npos || std::abs(static_cast<long>(2 * i) - static_cast<long>(note.size())) <
                                        std::abs(static_cast<long>(2 * cut) - static_cast<long>(note.size())))
      cut = i;
  // The space itself is dropped, hence cut + 1. That sum must not be reached with npos, where it
  // would wrap round to 0 and repeat the whole note.
  const std::string lines[2] = {note.substr(0, cut), cut == std::string::npos ? "" : note.substr(cut + 1)};
  for (int i = 0; i < 2; ++i)
    ui::label(s, {.name = i == 0 ? "SupportVideoNote" : "SupportVideoNote2", .text = lines[i],
                  .at = {0.0f, -128.0f - 38.0f * static_cast<float>(i)}, .px = 34.0f, .color = palette::dim,
                  .size = {290.0f, 40.0f}, .parent = &holder});
  auto& ads = holder.add<AdsButton>();
  ads.ads = button.object();
  ui::bind(button, ads, &AdsButton::ShowAds);
}

// One round button of the lower menu. The name is the object's name and the stem of its caption's
// name, and buildSettings looks up "ShopButton" and "Settings" by it.
struct Entry {
  const char* name;
  MenuText caption;
  Icon icon;
  Color accent;
};

// Lays out the eight entries in two rows of four and gives each its action. It must run before
// buildSettings, which finds two of these buttons by name.
void buildEntries(Scene& s, const MenuTexts& t, const Ref<Toast>& toast) {
  Engine& e = s.engine();
  // The order is part of the logic: the actions, the hero picture and the reward badges below all
  // go by index, so moving a row here means changing those numbers as well.
  constexpr std::array<Entry, 8> kEntries{{
      {"LevelsButton", MenuText::Levels, Icon::Levels, palette::cyan},
      {"HeroesButton", MenuText::Heroes, Icon::Hero, palette::magenta},
      {"ShopButton", MenuText::Shop, Icon::Cart, palette::gold},
      {"RewardsButton", MenuText::Rewards, Icon::Star, palette::lime},
      {"MissionsButton", MenuText::Missions, Icon::Mission, palette::orange},
      {"WheelButton", MenuText::Wheel, Icon::Wheel, palette::violet},
      {"TwoPlayersButton", MenuText::TwoPlayers, Icon::Hero, palette::red},
      {"Settings", MenuText::Settings, Icon::Gear, palette::cyan},
  }};
  // Filled in the loop so that the badges can reach their buttons afterwards.
  std::array<Button*, kEntries.size()> entries{};
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& entry = kEntries[i];
    // Columns are 260 apart from -390 to 390. Index 5, for example, is column 1 of the second row,
    // at (-130, -800).
    const Vec2 at{-390.0f + 260.0f * static_cast<float>(i % 4), i < 4 ? -585.0f : -800.0f};
    // A fallback that the lines below replace for indices 0 to 6. Only Settings, index 7, keeps
    // it, until buildSettings puts its own action on that button.
    Action go = comingSoon(t, toast, t[entry.caption]);
    if (i == 0) go = [&e] { e.loadScene(levels::kMap); };
    if (i == 1) go = open(e, kHeroesScene);
    if (i == 2) go = openShop(e);
    if (i == 6) go = [&e] { e.loadScene(2); };
    if (i == 3) go = [&e] { e.loadScene(rewardnames::kRewardsScene); };
    if (i == 4) go = [&e] { e.loadScene(rewardnames::kMissionsScene); };
    if (i == 5) go = [&e] { e.loadScene(rewardnames::kWheelScene); };
    // Heroes gets no icon because the chosen hero's body is drawn there instead.
    auto& b = ui::button(s, {.name = entry.name, .icon = i == 1 ? Icon::None : entry.icon, .at = at,
                             .size = {150.0f, 150.0f}, .accent = entry.accent, .onClick = std::move(go), .round = true});
    entries[i] = &b;
    if (i == 1) showChosenHero(s, b.object());
    ui::label(s, {.name = std::string(entry.name) + "Caption", .text = t[entry.caption], .at = {at.x, at.y - 102.0f},
                  .px = 34.0f, .size = {250.0f, 44.0f}});
  }
  // Indices 3, 4 and 5 are Rewards, Missions and Wheel. This has to wait for the loop to end, as
  // the pointers are null until then.
  addRewardBadges(s, entries[3]->object(), entries[4]->object(), entries[5]->object());
}

// The settings panel, opened by the "Settings" entry; in two-player mode a lock covers the shop.
void buildSettings(Scene& s) {
  // Works on objects found by name, so those must already exist. Without a shop button no lock is
  // made.
  GameObject* shop = s.find("ShopButton");
  if (shop) {
    // Same place and size as the shop button it covers. It starts hidden, and the panel receives
    // it along with the shop.
    Button& lock = ui::button(s, {.name = "ShopLock", .icon = Icon::Lock, .at = shop->localPosition,
                                  .size = {150.0f, 150.0f}, .accent = palette::dim, .round = true,
                                  .interactable = false});
    lock.object().setActive(false);
  }
  // The lookups may yield null, and they are passed on in a fixed order: survival record,
  // two-player record, shop, lock.
  auto open = buildSettingsPanel(s, {s.find("RecordPanel"), s.find("Record2PlayerPanel"), shop, s.find("ShopLock")});
  // Replaces the coming-soon note that buildEntries left on this button. Were the entry missing,
  // the panel would be built but have no way in from here.
  if (GameObject* entry = s.find("Settings"))
    if (auto* b = entry->get<Button>()) b->onClick = std::move(open);
}

}  // namespace

// The order matters. Menu, the toast and the energy shop come first because the later builders
// take them as arguments. Both record panels and the entries must stand before buildSettings,
// which finds them by name.
void buildMenuScene(Scene& s) {
  const MenuTexts t(s, kMenuTexts);
  s.create("Background").add<NeonBackground>();
  Menu& menu = s.create("Menu").add<Menu>();
  s.create("AdsVideo").add<adsvideo>();
  Toast& toast = ui::toast(s, {.at = {0.0f, -420.0f}});
  // Kept as a reference so the energy pill's badge and plus button can show the panel later.
  const ObjectRef shop = buildEnergyShop(s);
  buildBalances(s, t, menu, toast, shop);
  buildLogo(s, t);
  buildRecord(s, t);
  // The two-player switch of the settings shows it in place of the survival best.
  buildTwoPlayerRecordPanel(s, false);
  buildPlay(s, t, menu);
  buildDaily(s, t);
  buildSupportVideo(s, t);
  buildEntries(s, t, toast);
  buildSettings(s);
}

}  // namespace hx
