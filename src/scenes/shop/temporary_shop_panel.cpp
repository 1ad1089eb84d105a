/*
 * Builds the temporary shop as a modal with four purchase rows, and the shopkeeper whose button
 * opens it. The rows come from one table that gives a row its button, price, balance key and the
 * ShopVremenii method it calls. The opener component holds the modal's root, the keeper and the
 * face's animator. The close button works on the same objects, so opening and closing have to
 * agree on which of them is visible.
 */
#include "scenes/shop/temporary_shop_panel.hpp"

#include <string>
#include <vector>

#include "core/keys.hpp"
#include "engine/widgets/animator.hpp"
#include "engine/widgets/sprite.hpp"
#include "scenes/shop/shop_names.hpp"
#include "shop/shop_icons.hpp"
#include "shop/shopkeeper.hpp"
#include "shop/temporary_shop.hpp"
#include "ui/shown_balance.hpp"
#include "ui/bind.hpp"
#include "ui/modal.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// Corners lie at 30, 90, 150 and so on to 330 degrees, so one points straight up and the left and
// right sides are vertical. With r = 110 those sides are about 95 from the centre.
std::vector<Vec2> hexagon(float r) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 6; ++i) pts.push_back(rotated({r, 0.0f}, 30.0f + 60.0f * static_cast<float>(i)));
  return pts;
}

// Returns a sprite without layers; the caller adds them from back to front.
Sprite& canvasSprite(Scene& s, const char* name, GameObject& parent, Vec2 at, int order) {
  GameObject& o = s.create(name, &parent);
  o.localPosition = at;
  auto& sprite = o.add<Sprite>();
  sprite.space = Space::Canvas;
  sprite.order = order;
  return sprite;
}

// A hexagonal merchant with a cap; its mouth opens when it screams.
void drawShopkeeper(Scene& s, GameObject& face, int order) {
  auto& head = canvasSprite(s, "KeeperHead", face, {}, order);
  // The dark hexagon of radius 96 covers the middle of the magenta one of 110, which leaves a
  // magenta rim.
  head.layers.push_back({PolygonShape{hexagon(110.0f)}, palette::magenta, 0.0f});
  head.layers.push_back({PolygonShape{hexagon(96.0f)}, Color::rgb(0x2A0F3D), 0.0f});
  head.glow = 8.0f;
  auto& cap = canvasSprite(s, "KeeperCap", face, {0.0f, 100.0f}, order + 1);
  cap.layers.push_back({PolygonShape{{{-80.0f, -10.0f}, {80.0f, -10.0f}, {50.0f, 40.0f}, {-50.0f, 40.0f}}}, palette::gold, 0.0f});
  cap.layers.push_back({CircleShape{{0.0f, 48.0f}, 12.0f}, palette::gold, 0.0f});
  for (float x : {-38.0f, 38.0f}) {
    // Both eyes share one name, which works because nothing here looks them up; the two mouths
    // need distinct names for animate().
    auto& eye = canvasSprite(s, "KeeperEye", face, {x, 22.0f}, order + 1);
    eye.layers.push_back({CircleShape{{0.0f, 0.0f}, 22.0f}, palette::white, 0.0f});
    eye.layers.push_back({CircleShape{{4.0f, -3.0f}, 10.0f}, palette::night, 0.0f});
  }
  auto& smile = canvasSprite(s, "KeeperSmile", face, {0.0f, -40.0f}, order + 1);
  smile.layers.push_back({PolygonShape{{{-40.0f, 8.0f}, {40.0f, 8.0f}, {22.0f, -10.0f}, {-22.0f, -10.0f}}}, palette::cyan, 0.0f});
  auto& scream = canvasSprite(s, "KeeperScream", face, {0.0f, -42.0f}, order + 1);
  scream.layers.push_back({CircleShape{{0.0f, 0.0f}, 30.0f}, palette::night, 0.0f});
  scream.layers.push_back({CircleShape{{0.0f, 0.0f}, 30.0f}, palette::cyan, 6.0f});
  // The face starts with the smile showing and the open mouth hidden; the animator's onPose swaps
  // them.
  scream.object().setActive(false);
}

// Idle breathes in and out; "skream" jumps, shakes and opens the mouth.
void animate(Animator& a, GameObject& face) {
  // idle and idleBack name each other as the next state, and each ends on the pose the other
  // starts from, so the loop has no jump. The trailing 1 in the skream poses is the frame number
  // that onPose reads to open the mouth.
  a.states = {
      {"idle", {Pose{}, Pose{{0.0f, 8.0f}, 1.04f}}, true, PoseEase::InOut, 0.9f, false, "idleBack"},
      {"idleBack", {Pose{{0.0f, 8.0f}, 1.04f}, Pose{}}, true, PoseEase::InOut, 0.9f, false, "idle"},
      {"skream",
       {Pose{{0.0f, 20.0f}, 1.25f, -8.0f, 1.0f, 1}, Pose{{0.0f, 30.0f}, 1.35f, 8.0f, 1.0f, 1},
        Pose{{0.0f, 24.0f}, 1.3f, -6.0f, 1.0f, 1}, Pose{{0.0f, 30.0f}, 1.35f, 6.0f, 1.0f, 1},
        Pose{{0.0f, 20.0f}, 1.25f, 0.0f, 1.0f, 1}},
       false, PoseEase::Linear, 0.5f, false, ""},
  };
  a.unscaledTime = true;
  // The mouths are found by name, so drawShopkeeper has to run before this and the names must
  // match its own.
  const ObjectRef smile = face.child("KeeperSmile");
  const ObjectRef scream = face.child("KeeperScream");
  // Frame 0 shows the smile and frame 1 the scream; a pose with another frame number would hide
  // both.
  a.onPose = [smile, scream](const Pose& p) {
    smile.setActive(p.frame == 0);
    scream.setActive(p.frame == 1);
  };
}

// One row of the shop. owned is the key of the balance the row displays, so it has to belong to
// the same goods that buy adds to.
struct Offer {
  const char* button;
  const char* id;  // names its row's parts
  ShopText name;
  ShopIcon icon;
  ShopIcon currency;
  int price;
  std::string_view owned;
  void (ShopVremenii::*buy)();
  Color accent;
};

}  // namespace

void buildTemporaryShop(Scene& s, const ShopTexts& t) {
  ui::Modal m(s, {.name = "TemporaryShop", .base = ui::order::kShop, .cardSize = {880.0f, 1160.0f},
                  .border = palette::magenta, .cardFill = Color::rgb(0x0B0820, 0.98f)});
  GameObject& card = m.card();
  m.label({.name = "TemporaryTitle", .text = t[ShopText::TemporaryTitle], .at = {0.0f, 480.0f}, .px = 92.0f,
           .color = palette::magenta, .size = {800.0f, 120.0f}, .glow = true});
  m.label({.name = "TemporaryHint", .text = t[ShopText::TemporaryHint], .at = {0.0f, 395.0f}, .px = 34.0f,
           .color = palette::dim, .size = {800.0f, 50.0f}});

  // The shop component sits on the card, and the buy buttons below call this one instance.
  ShopVremenii& shop = card.add<ShopVremenii>();
  // The three charges are priced in coins and the key in crystals; currency picks both the icon on
  // the button and the colour of the price.
  const Offer offers[] = {
      {names::kBuyTimeCharge, "TimeCharge", ShopText::TimeCharge, ShopIcon::Clock, ShopIcon::Coin, ShopVremenii::kTimePrice, keys::tim,
       &ShopVremenii::buyTime, palette::violet},
      {names::kBuyShrinkCharge, "ShrinkCharge", ShopText::ShrinkCharge, ShopIcon::Shrink, ShopIcon::Coin, ShopVremenii::kLitlePrice,
       keys::litl, &ShopVremenii::buyLitle, palette::lime},
      {names::kBuyArmorCharge, "ArmorCharge", ShopText::ArmorCharge, ShopIcon::Shield, ShopIcon::Coin, ShopVremenii::kDefPrice, keys::def,
       &ShopVremenii::buyDef, palette::cyan},
      {names::kBuyKey, "Key", ShopText::Key, ShopIcon::Key, ShopIcon::Crystal, ShopVremenii::kKeyPrice, keys::key,
       &ShopVremenii::buyKey, palette::orange},
  };
  // shopIcon is handed an order already shifted by m.order(), while m.label is given the plain
  // ui::order value.
  const int text = m.order(ui::order::Text);
  // Rows are centred at 250, 65, -120 and -305. They are 160 high and 185 apart, so 25 stays free
  // between them, and the last one ends at -385, above the close button's top edge at -410.
  float y = 250.0f;
  for (const Offer& o : offers) {
    const std::string base = o.id;
    // The border takes the offer's accent and the fill has zero alpha, so the card shows through
    // the row.
    auto& row = m.panel({.name = base + "Row", .at = {0.0f, y}, .size = {800.0f, 160.0f}, .border = o.accent,
                         .fill = Color::rgb(0x0B0820, 0.0f), .borderWidth = 3.0f});
    GameObject& r = row.object();
    shopIcon(s, base + "Icon", o.icon, {-330.0f, 0.0f}, 80.0f, &r, text);
    m.label({.name = base + "Name", .text = t[o.name], .at = {-70.0f, 26.0f}, .px = 40.0f, .color = o.accent,
             .align = Align::Left, .size = {380.0f, 56.0f}, .parent = &r});
    // Created without text: the ShownBalance below gets this label, the balance key and the "you
    // have {}" pattern to fill it from.
    auto& owned = m.label({.name = base + "Owned", .at = {-70.0f, -30.0f}, .px = 34.0f, .color = palette::dim,
                           .align = Align::Left, .size = {380.0f, 44.0f}, .parent = &r});
    auto& count = r.add<ui::ShownBalance>();
    count.key = o.owned;
    count.label = owned;
    count.pattern = t[ShopText::Owned];

    // ui::call joins the shop instance with the member function from the table, so a new offer
    // needs no handler of its own.
    auto& buy = m.button({.name = o.button, .at = {250.0f, 0.0f}, .size = {240.0f, 120.0f}, .accent = o.accent,
                          .onClick = ui::call(shop, o.buy), .parent = &r});
    // The currency icon and the price are children of the button and use the control text order,
    // so they move with it and draw above its face.
    shopIcon(s, base + "Currency", o.currency, {-62.0f, 0.0f}, 46.0f, &buy.object(), m.order(ui::order::ControlText));
    m.label({.name = base + "Price", .text = std::to_string(o.price), .at = {22.0f, 0.0f}, .px = 44.0f,
             .color = o.currency == ShopIcon::Coin ? palette::gold : palette::cyan, .size = {150.0f, 60.0f},
             .parent = &buy.object(), .order = ui::order::ControlText});
    y -= 185.0f;
  }

  // The shopkeeper waits on the shop screen; done closes the shop and brings it back.
  GameObject& keeper = ui::node(s, "Shopkeeper", {-250.0f, -430.0f});
  // The button's fill is fully transparent, because the drawn face is what the player should see
  // there.
  auto& character = ui::button(s, {.name = names::kShopCharacter, .size = {260.0f, 260.0f}, .accent = palette::magenta,
                                   .parent = &keeper, .fill = Color::rgb(0x140F2E, 0.0f)});
  character.round = true;
  // The face is a sibling of the button, so the animator's jumps and shakes move the drawing while
  // the touch area stays in place.
  GameObject& face = ui::node(s, "KeeperFace", {}, &keeper);
  drawShopkeeper(s, face, ui::order::kButton + 1);
  auto& anim = face.add<Animator>();
  animate(anim, face);
  // The bubble's left edge is at 380 - 230 = 150 and the button's right edge at 130, so the bubble
  // does not cover the keeper's touch area.
  auto& bubble = ui::panel(s, {.name = "KeeperBubble", .at = {380.0f, 40.0f}, .size = {460.0f, 130.0f},
                               .border = palette::magenta, .radius = 40.0f, .parent = &keeper});
  ui::label(s, {.name = "KeeperHint", .text = t[ShopText::CharacterHint], .px = 34.0f, .size = {430.0f, 50.0f},
                .parent = &bubble.object()});

  // The opener needs its three references before a tap can reach klick, so the button is bound
  // last.
  auto& opener = keeper.add<Aktivshopvremenii>();
  opener.shop = m.root();
  opener.face = anim;
  opener.charact = keeper;
  ui::bind(character, opener, &Aktivshopvremenii::klick);

  // The close handler outlives this function, so it captures these references by value rather than
  // the locals they were made from.
  const ObjectRef panel = m.root();
  const ObjectRef keeperRef = keeper;
  const Ref<Animator> faceAnim = anim;
  const Ref<Aktivshopvremenii> openerRef = opener;
  m.button({.name = "CloseTemporaryShop", .caption = t[ShopText::Close], .icon = Icon::Close, .at = {0.0f, -470.0f},
            .size = {420.0f, 120.0f}, .accent = palette::magenta, .onClick = [panel, keeperRef, faceAnim, openerRef] {
              // A second tap's opening still on its way would bring the shop back by itself.
              if (Aktivshopvremenii* o = openerRef.get()) o->cancel();
              // The panel goes and the keeper returns in the same tap, so the shop screen is not
              // left without a way to open the shop again.
              panel.setActive(false);
              keeperRef.setActive(true);
              // Back to the breathing loop, so the keeper does not return in the middle of its
              // scream.
              if (Animator* a = faceAnim.get()) a->play("idle");
            }, .back = true});
}

}  // namespace hx
