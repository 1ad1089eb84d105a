/*
 * Builds the energy shop: a hidden window with the energy balance, a countdown, four offers and a
 * video hint. The logic component sits on a root object that stays active, and only the child
 * window is switched on and off. Each offer button calls one BuyEnergyAds method through a shared
 * helper. The caller gets a reference to the window and shows it with that.
 */
#include "scenes/energy_shop_panel.hpp"

#include "core/buy_energy_ads.hpp"
#include "core/energhia_seconds.hpp"
#include "core/energy_stat.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/look/video_hint.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {
namespace {

// Base for the window's layers: cover 200, frame 201, labels 203, buttons 205. Keep these steps,
// or the cover and frame can end up over the words and buttons.
constexpr int kOrder = 200;

// The handler is a member pointer, so every offer shares this code and differs only in its text,
// colours, row and method.
Button& offer(Scene& s, const char* name, const char* caption, Icon icon, Color accent, float y, GameObject& parent,
              void (BuyEnergyAds::*handler)(), Ref<BuyEnergyAds> shop) {
  auto& b = ui::button(
      s, name, caption, icon, {0.0f, y}, {760.0f, 132.0f},
      [shop, handler] {
        // The click holds a Ref, not a plain reference, so a tap after the shop is gone does
        // nothing.
        if (BuyEnergyAds* a = shop.get()) (a->*handler)();
      },
      &parent, accent);
  b.captionSize = 40.0f;
  b.order = kOrder + 5;
  return b;
}

}  // namespace

ObjectRef buildEnergyShop(Scene& s) {
  // The shop's logic stays on an object that is always there, so the video service is
  // initialised (and a video loading) before the window is first opened.
  GameObject& root = s.create("EnergyShop");
  auto& shop = root.add<BuyEnergyAds>();
  Ref<BuyEnergyAds> shopRef = shop;

  // All that follows hangs below this node, so one setActive() shows or hides the whole window.
  GameObject& window = ui::node(s, "EnergyShopPanel", {0.0f, 0.0f}, &root);
  // Dims the menu below the balance bar and swallows taps outside the window.
  auto& cover = ui::panel(s, "EnergyShopCover", {0.0f, -140.0f}, {1080.0f, 1640.0f}, &window);
  cover.fill = Color::rgb(0x03020C, 0.72f);
  cover.borderWidth = 0.0f;
  cover.radius = 0.0f;
  cover.order = kOrder;

  auto& frame = ui::panel(s, "EnergyShopFrame", {0.0f, -120.0f}, {900.0f, 1180.0f}, &window, palette::lime);
  frame.order = kOrder + 1;
  GameObject& f = frame.object();

  // From here on positions are relative to the frame's centre, and its 1180 height leaves 590
  // units above and below.
  auto& title = ui::label(s, "EnergyShopTitle", "ENERGY", {0.0f, 500.0f}, 86.0f, palette::lime, &f, Align::Center,
                          {600.0f, 110.0f});
  title.glow = true;
  title.order = kOrder + 3;
  ObjectRef windowRef = window;
  auto& close = ui::button(s, "CloseEnergyShop", "", Icon::Close, {370.0f, 510.0f}, {100.0f, 100.0f},
                           [windowRef] { windowRef.setActive(false); }, &f, palette::magenta);
  close.round = true;
  close.order = kOrder + 5;

  // The balance as it is now, and when the next point comes.
  GameObject& status = ui::node(s, "EnergyShopStatus", {0.0f, 370.0f}, &f);
  auto& stat = status.add<EnergyStat>();
  // The value is right aligned and the cap left aligned, with inner edges at -40 and 12 around the
  // slash, so longer numbers grow outwards.
  auto& value = ui::label(s, "EnergyShopValue", "0", {-150.0f, 0.0f}, 76.0f, palette::white, &status, Align::Right,
                          {220.0f, 90.0f});
  value.order = kOrder + 3;
  auto& slash = ui::label(s, "EnergyShopSlash", "/", {-14.0f, 0.0f}, 56.0f, palette::dim, &status);
  slash.order = kOrder + 3;
  slash.size = {30.0f, 80.0f};
  auto& cap = ui::label(s, "EnergyShopCap", "0", {122.0f, -4.0f}, 56.0f, palette::dim, &status, Align::Left,
                        {220.0f, 80.0f});
  cap.order = kOrder + 3;
  stat.eng = value;
  stat.maxEng = cap;

  // The countdown label carries its caption as a child, so hiding it (energy full) hides both.
  GameObject& timerHolder = ui::node(s, "EnergyShopTimerHolder", {0.0f, 280.0f}, &f);
  auto& time = ui::label(s, "EnergyShopTimer", "", {130.0f, 0.0f}, 40.0f, palette::lime, &timerHolder, Align::Left,
                         {220.0f, 56.0f});
  time.order = kOrder + 3;
  // The position is relative to the timer label: 130 - 310 = -180, and half the width of 360 puts
  // the right edge at 0, 20 units short of the timer's left edge.
  ui::label(s, "EnergyShopNext", "NEXT POINT IN", {-310.0f, 0.0f}, 34.0f, palette::dim, &time.object(), Align::Right,
            {360.0f, 56.0f})
      .order = kOrder + 3;
  // The component goes on the holder, not on the label, so hiding the label leaves the object it
  // runs on active.
  timerHolder.add<energhiaSeconds>().tttext = time;

  auto& limit = ui::label(s, "EnergyShopLimit", "Top up to 60 energy", {0.0f, 190.0f}, 36.0f, palette::white, &f,
                          Align::Center, {800.0f, 50.0f});
  limit.order = kOrder + 3;

  // Rows are 132 high and these two sit 150 apart, which leaves a gap of 18.
  offer(s, "BuyEnergyVideo", "+10 ENERGY  FOR A VIDEO", Icon::Video, palette::lime, 80.0f, f, &BuyEnergyAds::klickads,
        shopRef);
  offer(s, "BuyEnergyCoins", "+10 ENERGY  FOR 100 COINS", Icon::Coin, palette::gold, -70.0f, f,
        &BuyEnergyAds::buyforcoin, shopRef);

  auto& free = ui::label(s, "EnergyShopFree", "FREE REWARDS", {0.0f, -192.0f}, 40.0f, palette::magenta, &f,
                         Align::Center, {800.0f, 56.0f});
  free.order = kOrder + 3;
  offer(s, "VideoCoins", "+100 COINS  FOR A VIDEO", Icon::Video, palette::gold, -305.0f, f, &BuyEnergyAds::klickadsCoin,
        shopRef);
  offer(s, "VideoCrystals", "+3 CRYSTALS  FOR A VIDEO", Icon::Video, palette::cyan, -450.0f, f,
        &BuyEnergyAds::klickadsAlmaz, shopRef);

  GameObject& hintObject = ui::node(s, "EnergyShopVideoHint", {0.0f, -535.0f}, &f);
  auto& hintText = ui::label(s, "EnergyShopVideoText", "", {0.0f, 0.0f}, 32.0f, palette::dim, &hintObject,
                             Align::Center, {800.0f, 44.0f});
  hintText.order = kOrder + 3;
  hintObject.add<VideoHint>().text = hintText;

  // Hidden last, once every part is in place; the root above it stays active.
  window.setActive(false);
  return window;
}

}  // namespace hx
