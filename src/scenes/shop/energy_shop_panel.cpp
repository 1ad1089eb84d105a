/*
 * Builds the energy shop window and wires its buttons to the components that act on them. The
 * energy offers go through a gate that also holds the toast and its messages, while the free
 * rewards call the shop component directly. The shop, the gate and the toast sit on an outer
 * object, and the window is a child of it that can be switched off alone. The gate has to exist
 * before its two buttons, and the buttons before the gate can be given them.
 */
#include "scenes/shop/energy_shop_panel.hpp"

#include <SDL_keycode.h>

#include <string>

#include "core/energy_countdown.hpp"
#include "core/energy_stat.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/shop/energy_shop_texts.hpp"
#include "services/timed_reveal.hpp"
#include "services/video_hint.hpp"
#include "shop/energy_offer_gate.hpp"
#include "shop/energy_shop.hpp"
#include "ui/bind.hpp"
#include "ui/modal.hpp"
#include "ui/toast.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// One full-width offer button. The four offers differ in their name, caption, icon, colour, height
// and action; the caption size set here is changed afterwards for the two longest captions.
Button& offer(ui::Modal& m, const char* name, std::string caption, Icon icon, Color accent, float y,
              std::function<void()> action) {
  return m.button({.name = name, .caption = std::move(caption), .icon = icon, .at = {0.0f, y}, .size = {860.0f, 132.0f},
                   .accent = accent, .captionSize = 40.0f, .onClick = std::move(action)});
}

std::string n(int v) { return std::to_string(v); }

}  // namespace

// The result is the window's root, not the outer "EnergyShop" object: switching the outer one
// would stop the shop's logic as well. The card is centred at -120 and is 1180 high, so it spans
// 470 to -710, and positions on it count from its centre.
ObjectRef buildEnergyShop(Scene& s) {
  const EnergyShopTexts t(s, kEnergyShopTexts);
  // The shop's logic stays on an object that is always there, so the video service is
  // initialised (and a video loading) before the window is first opened.
  GameObject& root = s.create("EnergyShop");
  auto& shop = root.add<BuyEnergyAds>();

  // Dims the menu below the balance bar and swallows taps outside the window.
  ui::Modal m(s, {.name = "EnergyShopPanel",
                  .base = ui::order::kShop,
                  .cardAt = {0.0f, -120.0f},
                  .cardSize = {900.0f, 1180.0f},
                  .border = palette::lime,
                  .borderWidth = 4.0f,
                  .shade = Color::rgb(0x03020C, 0.72f),
                  .shadeAt = {0.0f, -140.0f},
                  .shadeSize = {1080.0f, 1640.0f},
                  .shadeName = "EnergyShopCover",
                  .cardName = "EnergyShopFrame",
                  .parent = &root});
  GameObject& f = m.card();

  m.label({.name = "EnergyShopTitle", .text = t[EnergyShopText::Title], .at = {0.0f, 500.0f}, .px = 86.0f,
           .color = palette::lime, .size = {600.0f, 110.0f}, .glow = true});
  // A ref of its own for the close handler, which runs after the modal helper is gone. Closing
  // switches off the window and leaves the outer object running.
  ObjectRef windowRef = m.root();
  auto& close = m.button({.name = "CloseEnergyShop", .icon = Icon::Close, .at = {370.0f, 510.0f},
                          .size = {100.0f, 100.0f}, .accent = palette::magenta,
                          .onClick = [windowRef] { windowRef.setActive(false); }, .round = true,
                          .back = true});
  // The close button works two seconds after the shop first opens; until then its place shows
  // a dim cross with the wait running round it.
  auto& wait = m.panel({.name = "CloseEnergyShopWait", .at = {370.0f, 510.0f}, .size = {100.0f, 100.0f},
                        .border = palette::dim.withAlpha(0.5f), .fill = Color::rgb(0x140F2E), .radius = 50.0f,
                        .borderWidth = 3.0f, .order = ui::order::Top});
  // One step above the disc it lies on, so the disc's fill does not cover the cross. The ring
  // below uses the same step.
  ui::icon(s, {.name = "CloseEnergyShopWaitCross", .icon = Icon::Close, .px = 52.0f, .color = palette::magenta.withAlpha(0.45f),
               .parent = &wait.object(), .order = m.order(ui::order::Top) + 1});
  // The ring is 112 across against the disc's 100, so it shows 6 outside the disc's edge all
  // round. It starts empty, with a transparent back.
  auto& running = ui::node(s, "CloseEnergyShopWaitRing", {}, &wait.object()).add<FillImage>();
  running.style = FillImage::Style::Radial;
  running.size = {112.0f, 112.0f};
  running.color = palette::magenta;
  running.back = Color{0.0f, 0.0f, 0.0f, 0.0f};
  running.fillAmount = 0.0f;
  running.order = m.order(ui::order::Top) + 1;
  // The wait sits on the disc and is handed the two things it works on: the real close button in
  // the same place and the ring that shows the progress.
  auto& reveal = wait.object().add<offinvok2>();
  reveal.gob = close.object();
  reveal.ring = running;

  // The balance as it is now, and when the next point comes.
  GameObject& status = ui::node(s, "EnergyShopStatus", {0.0f, 370.0f}, &f);
  auto& stat = status.add<EnergyStat>();
  // The value is right-aligned and ends at -150 + 110 = -40; the cap is left-aligned and starts at
  // 122 - 110 = 12. The slash stays between them, and longer numbers grow outwards. Both zeros are
  // placeholders for the component to replace.
  stat.eng = m.label({.name = "EnergyShopValue", .text = "0", .at = {-150.0f, 0.0f}, .px = 76.0f,
                      .align = Align::Right, .size = {220.0f, 90.0f}, .parent = &status});
  m.label({.name = "EnergyShopSlash", .text = "/", .at = {-14.0f, 0.0f}, .px = 56.0f, .color = palette::dim,
           .size = {30.0f, 80.0f}, .parent = &status});
  stat.maxEng = m.label({.name = "EnergyShopCap", .text = "0", .at = {122.0f, -4.0f}, .px = 56.0f,
                         .color = palette::dim, .align = Align::Left, .size = {220.0f, 80.0f}, .parent = &status});

  // The countdown label carries its caption as a child, so hiding it (energy full) hides both.
  GameObject& timerHolder = ui::node(s, "EnergyShopTimerHolder", {0.0f, 280.0f}, &f);
  auto& time = m.label({.name = "EnergyShopTimer", .at = {130.0f, 0.0f}, .px = 40.0f, .color = palette::lime,
                        .align = Align::Left, .size = {220.0f, 56.0f}, .parent = &timerHolder});
  // Placed relative to the timer label: 130 - 310 + 180 puts its right edge at 0 in the holder, 20
  // before the timer's text starts.
  m.label({.name = "EnergyShopNext", .text = t[EnergyShopText::NextPointIn], .at = {-310.0f, 0.0f}, .px = 34.0f,
           .color = palette::dim, .align = Align::Right, .size = {360.0f, 56.0f}, .parent = &time.object()});
  // Sits on the holder and not on the label it hides, so hiding the label does not switch off the
  // object this component lives on.
  timerHolder.add<energhiaSeconds>().tttext = time;

  m.label({.name = "EnergyShopLimit", .text = t.format(EnergyShopText::Limit, {n(BuyEnergyAds::kEnergyLimit)}),
           .at = {0.0f, 190.0f}, .px = 36.0f, .size = {800.0f, 50.0f}});

  // Captions take their amounts from the shop's constants, so a changed price or limit shows in
  // the texts too.
  const std::string step = n(BuyEnergyAds::kEnergyStep);
  const std::string limit = n(BuyEnergyAds::kEnergyLimit);
  auto& gate = root.add<EnergyOfferGate>();
  gate.shop = shop;
  auto& video = offer(m, "BuyEnergyVideo", t.format(EnergyShopText::EnergyForVideo, {step, limit}), Icon::Video,
                      palette::lime, 80.0f, ui::call(gate, &EnergyOfferGate::pressVideo));
  // The values fill the placeholders from left to right: step, price, limit. Their order must
  // match the text in both languages.
  auto& coins = offer(m, "BuyEnergyCoins",
                      t.format(EnergyShopText::EnergyForCoins, {step, n(BuyEnergyAds::kCoinPrice), limit}),
                      Icon::Coin, palette::gold, -70.0f, ui::call(gate, &EnergyOfferGate::pressCoins));
  // Smaller than the 40 set by `offer`, since these two captions carry more words and numbers.
  video.captionSize = 34.0f;
  coins.captionSize = 34.0f;
  gate.video = video;
  gate.coins = coins;
  // Hangs on the outer object, below the card's bottom edge, and so is not part of the window that
  // closing switches off.
  gate.toast = ui::toast(s, "EnergyShopToast", {0.0f, -775.0f}, &root);
  // Both messages are formatted once here, so the gate needs neither the texts nor the language.
  gate.atLimitText = t.format(EnergyShopText::AtLimit, {limit});
  gate.needCoinsText = t.format(EnergyShopText::NeedCoins, {n(BuyEnergyAds::kCoinPrice)});

  m.label({.name = "EnergyShopFree", .text = t[EnergyShopText::FreeRewards], .at = {0.0f, -192.0f}, .px = 40.0f,
           .color = palette::magenta, .size = {800.0f, 56.0f}});
  // These two go straight to the shop component: they give coins and crystals, so the energy limit
  // and the coin price have no part in them.
  offer(m, "VideoCoins", t.format(EnergyShopText::CoinsForVideo, {n(BuyEnergyAds::kVideoCoins)}), Icon::Video,
        palette::gold, -305.0f, ui::call(shop, &BuyEnergyAds::klickadsCoin));
  offer(m, "VideoCrystals", t.format(EnergyShopText::CrystalsForVideo, {n(BuyEnergyAds::kVideoCrystals)}), Icon::Video,
        palette::cyan, -450.0f, ui::call(shop, &BuyEnergyAds::klickadsAlmaz));

  GameObject& hintObject = ui::node(s, "EnergyShopVideoHint", {0.0f, -535.0f}, &f);
  auto& hintText = m.label({.name = "EnergyShopVideoText", .px = 34.0f, .color = palette::dim,
                            .size = {800.0f, 44.0f}, .parent = &hintObject});
  auto& hint = hintObject.add<VideoHint>();
  hint.text = hintText;
  // The hint component gets both wordings in advance and the label to put them in; the label
  // itself starts with no text.
  hint.ready = t[EnergyShopText::VideoReady];
  hint.waiting = t[EnergyShopText::VideoLoading];
  return m.root();
}

}  // namespace hx
