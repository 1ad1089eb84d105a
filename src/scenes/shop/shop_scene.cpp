// The shop screen as a scene editor would have saved it: balances, three upgrade rows, the
// shopkeeper and the temporary shop behind it.
#include "scenes/shop/shop_scene.hpp"

#include <array>
#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/sprite.hpp"
#include "scenes/shop/shop_names.hpp"
#include "scenes/shop/shop_texts.hpp"
#include "scenes/shop/temporary_shop_panel.hpp"
#include "shop/shop_icons.hpp"
#include "shop/upgrade_row_look.hpp"
#include "shop/upgrade_shop.hpp"
#include "ui/shown_balance.hpp"
#include "ui/bind.hpp"
#include "ui/neon_background.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// What sets one upgrade row apart from another; `buildRow` supplies the rest. `name` is also the
// prefix of the row's parts, so "ShrinkRow" yields "ShrinkRowPrice", and it must be unique in the
// scene for those names to stay distinct.
struct RowDef {
  const char* name;
  ShopText title;
  std::array<ShopText, 3> effect;  // for 1, for a few (2-4 in Russian), for many
  ShopIcon icon;
  Color accent;
  // The two prefs keys are handed to the row's look, which reads the level and the effect by
  // itself; the row builder reads no prefs.
  std::string_view levelKey;
  std::string_view effectKey;
  int effectOffset;
  // The shop method the buy button calls, kept as a member pointer so that the three rows can
  // share one `Shop`.
  void (Shop::*buy)();
  const char* button;
};

// The parts the `Shop` component has to reach later. The scene owns them; these are plain
// pointers, null until `buildRow` fills them in.
struct RowParts {
  Label* level = nullptr;
  Label* price = nullptr;
  GameObject* button = nullptr;
};

// Twenty pips on one sprite: lit up to the row's level.
GameObject& pips(Scene& s, GameObject& row, const std::string& name) {
  GameObject& o = ui::node(s, name, {-175.0f, -82.0f}, &row);
  auto& sprite = o.add<Sprite>();
  sprite.space = Space::Canvas;
  sprite.order = ui::order::kLabel;
  constexpr float kStep = 28.0f;
  for (int i = 0; i < UpgradeRowLook::kPips; ++i) {
    // Centres the strip: 9.5 is the middle of the indices 0 to 19, so the pips run from -266 to
    // 266. A different number of pips needs a different middle. Each pip is 22 wide on a step of
    // 28, which leaves gaps of 6.
    const float x = (static_cast<float>(i) - 9.5f) * kStep;
    // One layer per pip, pushed from left to right, so layer `i` is pip `i`. They start dark and
    // are lit later by the row's look.
    sprite.layers.push_back({PolygonShape{{{x - 11.0f, -9.0f}, {x + 11.0f, -9.0f}, {x + 11.0f, 9.0f}, {x - 11.0f, 9.0f}}},
                             palette::deep, 0.0f});
  }
  return o;
}

// Builds one row centred at `y` and wires it in two directions: the buy button calls the shared
// shop, and the returned parts let the shop write the level and the price. Changes of appearance
// are left to `UpgradeRowLook`, added at the end once the parts it needs exist.
RowParts buildRow(Scene& s, const ShopTexts& t, const RowDef& d, float y, Shop& shop) {
  GameObject& row = ui::node(s, d.name, {0.0f, y});
  auto& back = ui::panel(s, {.name = std::string(d.name) + "Panel", .size = {980.0f, 230.0f}, .border = d.accent,
                             .fill = Color::rgb(0x0B0820, 0.0f), .borderWidth = 3.0f, .parent = &row});
  back.order = ui::order::kPanel;
  shopIcon(s, std::string(d.name) + "Icon", d.icon, {-420.0f, 30.0f}, 90.0f, &row, ui::order::kLabel);
  ui::label(s, {.name = std::string(d.name) + "Title", .text = t[d.title], .at = {-130.0f, 62.0f}, .px = 46.0f,
                .color = d.accent, .align = Align::Left, .size = {420.0f, 60.0f}, .parent = &row});
  RowParts parts;
  // The level in a badge on the icon's shoulder; the pips show how far it is to 20.
  auto& badge = ui::panel(s, {.name = std::string(d.name) + "Badge", .at = {-452.0f, 80.0f}, .size = {64.0f, 64.0f},
                              .border = d.accent, .fill = palette::night, .radius = 32.0f, .borderWidth = 3.0f,
                              .parent = &row, .order = ui::order::kBadge});
  // A child of the badge, so it is centred on it without a position of its own, and one order
  // higher so the badge's fill does not hide it. It has no text until the shop writes the level.
  parts.level = &ui::label(s, {.name = std::string(d.name) + "Level", .px = 34.0f, .size = {64.0f, 44.0f},
                               .parent = &badge.object(), .order = ui::order::kBadge + 1});
  auto& effect = ui::label(s, {.name = std::string(d.name) + "Effect", .at = {-110.0f, -8.0f}, .px = 34.0f,
                               .color = palette::white, .align = Align::Left, .size = {460.0f, 44.0f}, .parent = &row});
  GameObject& bar = pips(s, row, std::string(d.name) + "Pips");

  auto& buy = ui::button(s, {.name = d.button, .at = {340.0f, 0.0f}, .size = {250.0f, 150.0f}, .accent = d.accent,
                             .onClick = ui::call(shop, d.buy), .parent = &row});
  // The coin and the price are children of the button and one order above it, so they move with it
  // and are drawn over its face.
  shopIcon(s, std::string(d.name) + "Coin", ShopIcon::Coin, {-70.0f, 0.0f}, 50.0f, &buy.object(),
           ui::order::kButton + 1);
  parts.price = &ui::label(s, {.name = std::string(d.name) + "Price", .at = {25.0f, 0.0f}, .px = 44.0f,
                               .color = palette::gold, .size = {170.0f, 60.0f}, .parent = &buy.object(),
                               .order = ui::order::kButton + 1});
  parts.button = &buy.object();
  // Shares the button's centre at 340, so the two must not be shown together. The tag is switched
  // off at the end of this function, and the look holds both.
  auto& max = ui::label(s, {.name = std::string(d.name) + "Max", .text = t[ShopText::Max], .at = {340.0f, 0.0f},
                            .px = 64.0f, .color = palette::gold, .size = {250.0f, 90.0f}, .glow = true, .parent = &row});

  auto& look = row.add<UpgradeRowLook>();
  look.levelKey = d.levelKey;
  look.effectKey = d.effectKey;
  look.effectOffset = d.effectOffset;
  // The order is one, few, many, the same as in `RowDef::effect`. Russian needs three forms: 1, 2
  // to 4, and 5 or more take different endings, which is why the look is also told the language.
  look.effectPatterns = {t[d.effect[0]], t[d.effect[1]], t[d.effect[2]]};
  look.russian = t.lang() == ui::Lang::Ru;
  look.effect = effect;
  look.pips = bar;
  look.maxTag = max.object();
  look.accent = d.accent;
  look.buy = buy;
  look.price = *parts.price;
  max.object().setActive(false);
  return parts;
}

// Builds the bar with the coins, crystals and keys, then gives each chip a component that ties its
// label to a pref.
void buildBalances(Scene& s) {
  const ui::BalanceBar bar = ui::balanceBar(
      s, {.entries = {{.name = "Coins", .icon = Icon::Coin, .accent = palette::gold, .width = 300.0f},
                      {.name = "Crystals", .icon = Icon::Crystal, .accent = palette::cyan, .width = 300.0f},
                      {.name = "Keys", .icon = Icon::Key, .accent = palette::orange, .width = 300.0f}}});
  // Matched to the entries above by position, so both lists must have the same length and order.
  // The loop counts chips: a fourth entry without a fourth key would read past the end of this
  // array.
  const std::string_view shown[] = {keys::coin, keys::almaz, keys::key};
  for (std::size_t i = 0; i < bar.chips.size(); ++i) {
    auto& b = bar.chips[i].root->add<ui::ShownBalance>();
    b.key = shown[i];
    b.label = *bar.chips[i].value;
  }
}

}  // namespace

// The order matters in the middle: the shop component must exist before the rows, whose buttons
// call it, and the rows before their parts can be handed back to it.
void buildShopScene(Scene& s) {
  const ShopTexts t(s, kShopTexts);
  s.create("Background").add<NeonBackground>();
  buildBalances(s);
  ui::title(s, {.text = t[ShopText::Title], .tagline = t[ShopText::Tagline], .y = 720.0f, .px = 110.0f,
                .height = 140.0f, .color = palette::gold, .taglineY = 630.0f});

  Shop& shop = s.create("UpgradeShop").add<Shop>();
  // Shrink and Time repeat one text for all three plural forms, as their wording does not change
  // with the number; Armor has a text for each.
  const RowDef rows[] = {
      {"ShrinkRow", ShopText::Shrink, {ShopText::ShrinkEffect, ShopText::ShrinkEffect, ShopText::ShrinkEffect}, ShopIcon::Shrink, palette::lime, keys::lvllittle,
       keys::MaxTimeLittle, -1, &Shop::LittleButton, names::kBuyShrinkLevel},
      {"ArmorRow", ShopText::Armor, {ShopText::ArmorEffectOne, ShopText::ArmorEffectFew, ShopText::ArmorEffect}, ShopIcon::Shield, palette::cyan, keys::lvlarm, keys::MaxArmor,
       0, &Shop::ArmorButton, names::kBuyArmorLevel},
      {"TimeRow", ShopText::Time, {ShopText::TimeEffect, ShopText::TimeEffect, ShopText::TimeEffect}, ShopIcon::Clock, palette::violet, keys::lvltime, keys::MaxTime, 0,
       &Shop::TimeButton, names::kBuyTimeLevel},
  };
  // Rows are 250 apart and their frames 230 high, which leaves 20 between them.
  const RowParts little = buildRow(s, t, rows[0], 430.0f, shop);
  const RowParts armor = buildRow(s, t, rows[1], 180.0f, shop);
  const RowParts time = buildRow(s, t, rows[2], -70.0f, shop);
  // The shop has separate fields for each row. They share their types, so a mix-up between rows
  // would still compile and show one upgrade's price on another.
  shop.textLvlLittle = *little.level;
  shop.textPriceLittle = *little.price;
  shop.buttonLittle = *little.button;
  shop.textLvlArmor = *armor.level;
  shop.textPriceArmor = *armor.price;
  shop.buttonArmor = *armor.button;
  shop.textLvlTime = *time.level;
  shop.textPriceTime = *time.price;
  shop.buttonTime = *time.button;

  buildTemporaryShop(s, t);

  // The handler captures the engine and not the scene, because its press is what replaces this
  // scene with the menu.
  Engine& e = s.engine();
  ui::button(s, {.name = "MenuButton", .caption = t[ShopText::Menu], .icon = Icon::Home, .at = {0.0f, -820.0f},
                 .size = {460.0f, 130.0f}, .accent = palette::magenta, .onClick = [&e] { e.loadScene("Menu"); },
                 .back = true});
}

}  // namespace hx
