// The hero shop as a scene editor would have saved it: eleven cards, each with its hero's body,
// stars, level, free charges, buy and choose buttons and the selection tick.
#include "scenes/heroes/heroes_scene.hpp"

#include <array>
#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "heroes/hero_bodies.hpp"
#include "heroes/hero_buy_button.hpp"
#include "heroes/hero_card.hpp"
#include "heroes/hero_card_look.hpp"
#include "heroes/hero_choice.hpp"
#include "heroes/hero_look.hpp"
#include "scenes/heroes/hero_card_values.hpp"
#include "scenes/heroes/heroes_texts.hpp"
#include "scenes/shop/shop_names.hpp"
#include "shop/shop_icons.hpp"
#include "ui/shown_balance.hpp"
#include "ui/bind.hpp"
#include "ui/neon_background.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

constexpr Vec2 kCard{1020.0f, 128.0f};
// Cards and their buttons are outlines: eleven filled cards would cost the software renderer
// more than a run's frame.
constexpr Color kClear = Color::rgb(0x140F2E, 0.0f);
// Every card's pictures draw in one pass under the words, so shapes and letters batch apart.
constexpr int kPictures = ui::order::kLabel - 2;

Color accentOf(int star) {
  constexpr Color kByStar[6] = {palette::cyan, palette::lime, palette::violet, palette::orange, palette::magenta,
                                palette::gold};
  return kByStar[std::clamp(star, 1, 6) - 1];
}

Vec2 cardAt(int n) {
  // One row a hero, wide enough for every word at a size a phone can read.
  return {0.0f, 580.0f - 138.0f * static_cast<float>(n - 1)};
}

GameObject& buildCard(Scene& s, const HeroesTexts& t, const HeroCard& c, ShopHero& shop, ObjectRef& tick) {
  const std::string n = std::to_string(c.number);
  const Color accent = accentOf(c.star);
  GameObject& root = ui::node(s, "HeroCard" + n, cardAt(c.number));
  auto& panel = ui::panel(s, {.name = "HeroCard" + n + "Panel", .size = kCard, .border = accent,
                              .fill = Color::rgb(0x0B0820, 0.0f), .borderWidth = 2.0f, .parent = &root});

  // The body on the left, its name and stars beside it; a lock over it until bought.
  GameObject& bodyRoot = ui::node(s, "HeroCard" + n + "Body", {-440.0f, 0.0f}, &root);
  constexpr float kRadius = 44.0f;
  bodyRoot.localScale = {kRadius / kHeroRadius, kRadius / kHeroRadius, 1.0f};
  addHeroLook(s, bodyRoot, c.number, Space::Canvas, kPictures);
  GameObject& lock = shopIcon(s, "HeroCard" + n + "Lock", ShopIcon::Lock, {-405.0f, -28.0f}, 40.0f, &root,
                              kPictures + 1);
  ui::label(s, {.name = "HeroCard" + n + "Name", .text = t[heroName(c.number)], .at = {-275.0f, 26.0f}, .px = 34.0f,
                .color = accent, .align = Align::Left, .size = {230.0f, 46.0f}, .parent = &root});
  tick = shopIcon(s, "HeroCard" + n + "Tick", ShopIcon::Tick, {-478.0f, 40.0f}, 44.0f, &root, ui::order::kBadge);
  tick->setActive(false);

  for (int i = 0; i < c.star; ++i)
    shopIcon(s, "HeroCard" + n + "Star", ShopIcon::Star, {-378.0f + 26.0f * static_cast<float>(i), -28.0f}, 23.0f, &root,
             kPictures);
  ui::label(s, {.name = "HeroCard" + n + "Lv", .text = t[HeroesText::Level], .at = {-40.0f, 26.0f}, .px = 34.0f,
                .color = palette::dim, .align = Align::Right, .size = {80.0f, 46.0f}, .parent = &root});
  auto& level = ui::label(s, {.name = "HeroCard" + n + "Level", .text = "0", .at = {38.0f, 26.0f}, .px = 34.0f,
                              .color = palette::white, .align = Align::Left, .size = {60.0f, 46.0f}, .parent = &root});

  // The free charges per run: shrink, slow time, armour (the legend under the title names them).
  auto& look = root.add<HeroCardLook>();
  const ShopIcon icons[3] = {ShopIcon::Shrink, ShopIcon::Clock, ShopIcon::Shield};
  for (int i = 0; i < 3; ++i) {
    const float x = -182.0f + 90.0f * static_cast<float>(i);
    shopIcon(s, "HeroCard" + n + "ChargeIcon", icons[i], {x, -28.0f}, 30.0f, &root, kPictures, true);
    look.charges[static_cast<std::size_t>(i)] =
        ui::label(s, {.name = "HeroCard" + n + "Charge", .at = {x + 48.0f, -28.0f}, .px = 34.0f,
                      .align = Align::Left, .size = {64.0f, 46.0f}, .parent = &root});
  }

  // Buy or level up: the caption over the price.
  auto& buyer = root.add<Shopbutthero>();
  auto& buy = ui::button(s, {.name = names::heroBuy(c.number), .at = {198.0f, 0.0f}, .size = {270.0f, 112.0f},
                             .accent = palette::cyan, .onClick = ui::call(buyer, &Shopbutthero::lvlupim),
                             .parent = &root, .fill = kClear});
  auto& caption = ui::label(s, {.name = "HeroCard" + n + "Caption", .at = {0.0f, 24.0f}, .px = 34.0f,
                                .color = palette::white, .size = {262.0f, 46.0f}, .parent = &buy.object(),
                                .order = ui::order::kButton + 1});
  auto& price = ui::label(s, {.name = "HeroCard" + n + "Price", .at = {18.0f, -24.0f}, .px = 34.0f,
                              .color = palette::cyan, .size = {160.0f, 46.0f}, .parent = &buy.object(),
                              .order = ui::order::kButton + 1});
  shopIcon(s, "HeroCard" + n + "Crystal", ShopIcon::Crystal, {-78.0f, -24.0f}, 30.0f, &buy.object(),
           ui::order::kButton + 1);

  auto& card = root.add<ShopHeroall>();
  card.number = buyer.number = c.number;
  card.star = buyer.star = c.star;
  card.statLitl = c.statLitl;
  card.statTime = c.statTime;
  card.statDef = c.statDef;
  card.textlvl = level;
  card.pricetext = price;
  buyer.textup = caption;
  buyer.pricetext = price;
  buyer.butBuy = buy;
  // The caption before the first step reads the language (and for a language it does not know).
  const bool owned = storedHeroLevel(s.engine().prefs(), c.number) >= 2;
  caption.text = t[owned ? HeroesText::UpFor : HeroesText::BuyFor];

  // Choosing records the hero and writes the free charges it brings.
  auto& choose = ui::button(s, {.name = names::heroChoose(c.number), .caption = t[HeroesText::Choose],
                                .at = {422.0f, 0.0f}, .size = {172.0f, 112.0f}, .accent = palette::lime,
                                .captionSize = 34.0f, .parent = &root, .fill = kClear});
  const Ref<ShopHero> shopRef = shop;
  const Ref<ShopHeroall> cardRef = card;
  const HeroHandler handler = heroHandler(c.number);
  choose.onClick = [shopRef, cardRef, handler] {
    ShopHeroall* a = cardRef.get();
    // Only an owned hero is chosen, as the button shows.
    if (!a || storedHeroLevel(a->engine().prefs(), a->number) < 2) return;
    if (ShopHero* h = shopRef.get()) (h->*handler)();
    a->Vibor();
  };
  card.select = choose;

  look.number = c.number;
  look.statLitl = c.statLitl;
  look.statTime = c.statTime;
  look.statDef = c.statDef;
  look.lock = lock;
  look.body = bodyRoot;
  look.card = panel;
  look.accent = accent;
  look.caption = caption;
  look.buyFor = t[HeroesText::BuyFor];
  look.upFor = t[HeroesText::UpFor];
  look.choose = choose;
  look.pick = t[HeroesText::Choose];
  look.chosenWord = t[HeroesText::Chosen];
  return root;
}

}  // namespace

std::array<GameObject*, 11> canvasHeroBodies(Scene& s, GameObject& parent, float radius, int order) {
  parent.localScale = {radius / kHeroRadius, radius / kHeroRadius, 1.0f};
  std::array<GameObject*, 11> out{};
  for (int n = 1; n <= 11; ++n) {
    GameObject& car = addHeroLook(s, parent, n, Space::Canvas, order);
    car.setActive(n == 1);
    out[static_cast<std::size_t>(n - 1)] = &car;
  }
  return out;
}

void buildHeroesScene(Scene& s) {
  const HeroesTexts t(s, kHeroesTexts);
  s.create("Background").add<NeonBackground>();

  const ui::BalanceBar bar = ui::balanceBar(
      s, {.entries = {{.name = "Coins", .icon = Icon::Coin, .accent = palette::gold, .width = 300.0f},
                      {.name = "Crystals", .icon = Icon::Crystal, .accent = palette::cyan, .width = 300.0f}},
          .left = -200.0f});
  const std::string_view shown[] = {keys::coin, keys::almaz};
  for (std::size_t i = 0; i < bar.chips.size(); ++i) {
    auto& b = bar.chips[i].root->add<ui::ShownBalance>();
    b.key = shown[i];
    b.label = *bar.chips[i].value;
  }
  Engine& e = s.engine();
  auto& back = ui::button(s, {.name = "MenuButton", .icon = Icon::Home, .at = {-440.0f, 868.0f}, .size = {120.0f, 120.0f},
                              .accent = palette::magenta, .onClick = [&e] { e.loadScene("Menu"); }});
  back.round = true;
  back.back = true;
  ui::title(s, {.text = t[HeroesText::Title], .tagline = t[HeroesText::Tagline], .y = 778.0f, .px = 80.0f,
                .height = 100.0f, .color = palette::magenta, .taglineY = 718.0f, .taglinePx = 34.0f,
                .taglineColor = palette::dim});
  // What the three numbers on every card are: the free charges each run starts with.
  const ShopIcon legendIcons[3] = {ShopIcon::Shrink, ShopIcon::Clock, ShopIcon::Shield};
  const HeroesText legendWords[3] = {HeroesText::Shrink, HeroesText::SlowTime, HeroesText::Armour};
  for (int i = 0; i < 3; ++i) {
    const float x = std::array{-430.0f, -150.0f, 190.0f}[static_cast<std::size_t>(i)];
    shopIcon(s, "ChargeLegendIcon", legendIcons[i], {x, 668.0f}, 30.0f, nullptr, kPictures, true);
    ui::label(s, {.name = "ChargeLegend", .text = t[legendWords[i]], .at = {x + 148.0f, 668.0f}, .px = 34.0f,
                  .color = palette::dim, .align = Align::Left, .size = {240.0f, 46.0f}});
  }

  ShopHero& shop = s.create("HeroShop").add<ShopHero>();
  ObjectRef* ticks[11] = {&shop.tick1, &shop.tick2, &shop.tick3, &shop.tick4,  &shop.tick5, &shop.tick6,
                          &shop.tick7, &shop.tick8, &shop.tick9, &shop.tick10, &shop.tick11};
  for (const HeroCard& c : kHeroCards) buildCard(s, t, c, shop, *ticks[c.number - 1]);
}

}  // namespace hx
