// "Levels", a stand-in for the level map: the top bar and two priced starts.
#include "scenes/levels_scene.hpp"

#include <string>

#include "core/hp_bar.hpp"
#include "core/menukey.hpp"
#include "core/statminus.hpp"
#include "core/statminuskey.hpp"
#include "engine/core/engine.hpp"
#include "scenes/level_names.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/placeholder_texts.hpp"
#include "ui/bind.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// Chips come back in the order of the entries, with the Energy one kept apart: chips[0] is
// Crystals, chips[1] Coins, chips[2] Keys, and the energy pill is energy[0]. Reordering the
// entries means changing the indices below too, or a balance appears under the wrong icon.
void buildTopBar(Scene& s, const LevelsTexts& t, const Ref<Toast>& toast) {
  // The handler outlives this function, so it holds its own copy of the note and a Ref to the
  // toast. The Ref is resolved on each tap, and a toast that is gone makes the tap do nothing.
  auto soon = [toast, note = t[LevelsText::ShopSoon]] {
    if (Toast* n = toast.get()) n->show(note);
  };
  GameObject& bar = s.create("HPBar");
  const ui::BalanceBar chips =
      ui::balanceBar(s, {.entries = {{"Crystals", Icon::Crystal, palette::cyan, 220.0f, soon},
                                     {"Coins", Icon::Coin, palette::gold, 260.0f, soon},
                                     {"Keys", Icon::Key, palette::orange, 180.0f, soon},
                                     {"Energy", Icon::Energy, palette::lime, 330.0f, nullptr, ui::BarEntry::Kind::Energy}},
                         .gap = 15.0f,
                         .left = -518.0f,
                         .parent = &bar});
  // HPBar is given no key label, so the key count gets its own component on the chip.
  chips.chips[2].root->add<Menukey>().key = chips.chips[2].value;
  auto& hp = bar.add<HPBar>();
  hp.almazText = chips.chips[0].value;
  hp.coinText = chips.chips[1].value;
  hp.energyText = chips.energy[0].value;
  hp.maxenergyText = chips.energy[0].cap;
}

// Returns the button with no click action: the caller adds the component that charges the price
// and binds it. The price passed in is only displayed.
Button& stageEntry(Scene& s, const char* name, std::string caption, int price, Icon icon, Color accent, float y) {
  auto& b = ui::button(s, {.name = name, .caption = std::move(caption), .icon = icon, .at = {0.0f, y},
                           .size = {760.0f, 170.0f}, .accent = accent, .captionSize = 52.0f});
  // A child of the button, so its position counts from the button's centre: the right edge is 305
  // + 55 = 360, inside the button's half width of 380.
  auto& tag = ui::panel(s, {.name = std::string(name) + "Price", .at = {305.0f, 0.0f}, .size = {110.0f, 74.0f},
                            .border = accent, .radius = 37.0f, .borderWidth = 3.0f, .parent = &b.object(),
                            .order = ui::order::kButton + 1});
  ui::label(s, {.name = std::string(name) + "PriceText", .text = std::to_string(price), .px = 40.0f,
                .size = {100.0f, 60.0f}, .parent = &tag.object(), .order = ui::order::kBadge});
  return b;
}

}  // namespace

void buildLevelsScene(Scene& s) {
  const LevelsTexts t(s, kLevelsTexts);
  Engine& e = s.engine();
  s.create("Background").add<NeonBackground>();
  // Built ahead of the top bar, whose handlers capture it.
  Ref<Toast> toast = ui::toast(s, {.at = {0.0f, -640.0f}});
  buildTopBar(s, t, toast);

  ui::title(s, {.text = t[LevelsText::Title], .tagline = t[LevelsText::Soon], .taglineName = "Soon", .y = 620.0f,
                .px = 120.0f, .height = 150.0f, .taglineY = 510.0f, .taglinePx = 40.0f, .taglineColor = palette::dim});

  auto& stage = stageEntry(s, "Stage1Button", t[LevelsText::Stage1], statminus::kPrice, Icon::Energy, palette::lime,
                           260.0f);
  // The payment component lives on the button's own object and must know its scene before a tap
  // can reach klickenergi. The tag and the note read the same statminus::kPrice, so the two
  // displayed prices cannot disagree.
  auto& priced = stage.object().add<statminus>();
  priced.SceneName = std::string(levels::kFirstStage);
  ui::bind(stage, priced, &statminus::klickenergi);
  ui::label(s, {.name = "Stage1Note", .text = t.format(LevelsText::Stage1Note, {std::to_string(statminus::kPrice)}),
                .at = {0.0f, 140.0f}, .px = 34.0f, .color = palette::dim, .size = {900.0f, 50.0f}});

  auto& dungeon = stageEntry(s, "Dungeon1Button", t[LevelsText::Dungeon1], statminuskey::kPrice, Icon::Key,
                             palette::orange, -20.0f);
  // Same wiring as the stage entry, with statminuskey supplying both the price shown and the tap
  // action.
  auto& keyed = dungeon.object().add<statminuskey>();
  keyed.SceneName = std::string(levels::kFirstDungeon);
  ui::bind(dungeon, keyed, &statminuskey::klickenergi);
  ui::label(s, {.name = "Dungeon1Note",
                .text = t.format(LevelsText::Dungeon1Note, {std::to_string(statminuskey::kPrice)}),
                .at = {0.0f, -140.0f}, .px = 34.0f, .color = palette::dim, .size = {900.0f, 50.0f}});

  // Stand-ins for the world entries of the level map: bonus level N is scene N + 2.
  ui::label(s, {.name = "BonusTitle", .text = t[LevelsText::BonusLevels], .at = {0.0f, -330.0f}, .px = 48.0f,
                .color = palette::magenta, .size = {900.0f, 64.0f}, .glow = true});
  for (int world = 1; world <= 8; ++world) {
    // Eight buttons 125 apart run from -437.5 to -437.5 + 875 = 437.5, so the row is centred; at
    // 108 wide they leave gaps of 17.
    const Vec2 at{-437.5f + 125.0f * static_cast<float>(world - 1), -460.0f};
    // The accent repeats after five worlds: world 5 takes stage colour 5, world 6 takes 1 again
    // and world 8 takes 3. The handler copies `world`, because the loop variable is gone by the
    // time of the tap.
    ui::button(s, {.name = "Bonus" + std::to_string(world) + "Button", .caption = std::to_string(world), .at = at,
                   .size = {108.0f, 108.0f}, .accent = palette::stage(1 + (world - 1) % 5), .captionSize = 48.0f,
                   .onClick = [&e, world] { e.loadScene(world + 2); }, .round = true});
  }

  ui::button(s, {.name = "BackButton", .caption = t[LevelsText::Menu], .icon = Icon::Home, .at = {0.0f, -800.0f},
                 .size = {460.0f, 130.0f}, .accent = palette::magenta, .captionSize = 48.0f,
                 .onClick = [&e] { e.loadScene("Menu"); }});
}

}  // namespace hx
