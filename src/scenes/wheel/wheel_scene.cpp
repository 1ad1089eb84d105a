// The fortune wheel: eight labelled sectors that turn, a pointer at the top, three buttons.
#include "scenes/wheel/wheel_scene.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/fortune_wheel.hpp"
#include "rewards/reward_screen_pieces.hpp"
#include "rewards/reward_tables.hpp"
#include "rewards/wheel_prizes.hpp"
#include "scenes/rewards/reward_names.hpp"
#include "scenes/rewards/reward_screen_frame.hpp"
#include "scenes/rewards/rewards_texts.hpp"
#include "services/ads_initialize.hpp"
#include "ui/bind.hpp"
#include "ui/order.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

using T = ui::Texts<WheelText, static_cast<std::size_t>(WheelText::Count)>;

// Shared by the wheel, the label ring, the pointer and the toast, so moving the wheel means
// changing this one value. The buttons below have fixed places of their own.
constexpr Vec2 kCentre{0.0f, 130.0f};
constexpr float kRadius = 420.0f;
// Between the hub (84) and the rim (420), so the words sit in the wide part of each wedge.
constexpr float kLabelRadius = 290.0f;

// Hides the countdown once the free spin is waiting.
class TimerGroup : public Component {
 public:
  // Read afresh on each tick; if the button is gone, the countdown keeps its last state.
  Ref<Button> timerButton;
  ObjectRef countdown;
  void tick() override {
    // The button's interactable flag is the only signal: a button that can be pressed means no
    // waiting, so the countdown goes, and it comes back once the button is disabled.
    if (auto* b = timerButton.get()) countdown.setActive(!b->interactable);
  }
};

// Degrees run counter-clockwise from the right, so 90 is the top: onCircle(90, 290) gives about
// (0, 290).
Vec2 onCircle(float degrees, float r) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  return {std::cos(a) * r, std::sin(a) * r};
}

// Every sector alike at rest: only the one that won lights, once it has won.
Color sectorColor(int k) { return k % 2 == 0 ? Color::rgb(0x2A145E) : Color::rgb(0x12264E); }

// The wedge of sector k, from the hub out, a little inside its spokes.
std::vector<Vec2> wedge(int k, float inset) {
  // Sector 0 is centred at the top, under the pointer when the wheel is unturned; the next ones
  // follow counter-clockwise, so sector 2 is centred at 180, on the left.
  const float mid = 90.0f + 45.0f * static_cast<float>(k);
  std::vector<Vec2> pts{{0.0f, 0.0f}};
  // Seven rim points in six equal steps follow the hub point, eight in all. The inset counts both
  // as degrees off each side and as units off the radius: at 1.5 the arc spans 42 degrees in steps
  // of 7, at radius 418.5.
  for (int j = 0; j <= 6; ++j)
    pts.push_back(onCircle(mid - 22.5f + inset + (45.0f - 2.0f * inset) / 6.0f * static_cast<float>(j), kRadius - inset));
  return pts;
}

Color prizeColor(const wheel::Prize& p) {
  if (p.key == keys::coin) return palette::gold;
  if (p.key == keys::almaz) return palette::cyan;
  return palette::orange;
}

// Three word forms, in the order t.plural takes them. A key that is neither coin nor almaz gets
// the last set, just as prizeColor gives it the last colour.
std::array<WheelText, 3> unitOf(const wheel::Prize& p) {
  if (p.key == keys::coin) return {WheelText::Coin1, WheelText::Coin2, WheelText::Coin5};
  if (p.key == keys::almaz) return {WheelText::Crystal1, WheelText::Crystal2, WheelText::Crystal5};
  return {WheelText::Key1, WheelText::Key2, WheelText::Key5};
}

// The wheel's face: sectors as wedges, a rim and a hub, all turning with the wheel's object.
void buildFace(GameObject& wheelObject) {
  // Layers go in from back to front: wedges, then spokes, then the hub discs, which hide the wedge
  // tips and the inner ends of the spokes.
  auto& face = wheelObject.add<Sprite>();
  face.space = Space::Canvas;
  face.order = ui::order::kPanel;
  face.glow = 10.0f;
  // The rim as an outline: a full disc under the wedges would be drawn for nothing.
  face.layers.push_back({CircleShape{{0.0f, 0.0f}, kRadius + 7.0f}, palette::violet, 14.0f});
  for (int k = 0; k < wheel::kSectors; ++k) face.layers.push_back({PolygonShape{wedge(k, 0.0f)}, sectorColor(k), 0.0f});
  // Spokes between the sectors.
  for (int k = 0; k < wheel::kSectors; ++k) {
    // The lower-angle edge of sector k, which it shares with sector k - 1: for k = 0 this is 67.5
    // degrees, between sectors 0 and 7. Adding kSectors before the modulo below keeps that
    // neighbour from becoming -1.
    const float edge = 90.0f + 45.0f * static_cast<float>(k) - 22.5f;
    const Vec2 d = onCircle(edge, 1.0f);
    // The spoke's direction turned by 90 degrees and 3 long; added on one side and taken off on
    // the other, it makes a bar 6 wide.
    const Vec2 n{-d.y * 3.0f, d.x * 3.0f};
    const Vec2 far{d.x * kRadius, d.y * kRadius};
    // Solid, as the translucent spoke shows over the two sectors it parts: blending costs more.
    const Color a = sectorColor(k), b = sectorColor((k + wheel::kSectors - 1) % wheel::kSectors);
    const Color under{(a.r + b.r) * 0.5f, (a.g + b.g) * 0.5f, (a.b + b.b) * 0.5f, 1.0f};
    face.layers.push_back({PolygonShape{{{n.x, n.y}, {far.x + n.x, far.y + n.y}, {far.x - n.x, far.y - n.y}, {-n.x, -n.y}}},
                           solidOver(palette::magenta.withAlpha(0.8f), under), 0.0f});
  }
  face.layers.push_back({CircleShape{{0.0f, 0.0f}, 84.0f}, palette::night, 0.0f});
  face.layers.push_back({CircleShape{{0.0f, 0.0f}, 70.0f}, palette::magenta, 0.0f});
  face.layers.push_back({CircleShape{{0.0f, 0.0f}, 30.0f}, palette::white, 0.0f});
}

}  // namespace

// The wheel component comes first, then the widgets that call it and that it writes to, and last
// its two callbacks, which need the labels and lit sectors to exist.
void buildWheelScene(Scene& s) {
  const T t(s, kWheelTexts);
  auto frame = buildRewardScreenFrame(s, t[WheelText::Title], t[WheelText::Tagline], t[WheelText::Menu]);
  // The screen offers videos: the service must be up before the first ad spin.
  s.create("AdsVideo").add<adsvideo>();

  // Whatever must turn is put on or under this object; the labels and the pointer are its
  // siblings, so its rotation does not reach them.
  GameObject& wheelObject = ui::node(s, "FortuneWheel", kCentre);
  buildFace(wheelObject);
  auto& wheel = wheelObject.add<ruletkafortun>();
  wheel.msToWait = rewards::kTimedPeriodMs;
  wheel.xxx = ruletkafortun::kAdAllowance;

  // Prize labels stay upright and are placed around the turning wheel after every step.
  GameObject& labels = ui::node(s, "WheelLabels", kCentre);
  std::vector<GameObject*> spots;
  for (int k = 0; k < wheel::kSectors; ++k) {
    const wheel::Prize& p = wheel::kPrizes[static_cast<std::size_t>(k)];
    GameObject& spot = ui::node(s, "Sector" + std::to_string(k + 1), {}, &labels);
    ui::label(s, {.name = "Sector" + std::to_string(k + 1) + "Amount", .text = std::to_string(p.amount),
                  .at = {0.0f, 14.0f}, .px = p.jackpot ? 64.0f : 54.0f, .color = prizeColor(p),
                  .size = {200.0f, 76.0f}, .glow = p.jackpot, .parent = &spot});
    ui::label(s, {.name = "Sector" + std::to_string(k + 1) + "Unit", .text = std::string(t.plural(p.amount, unitOf(p))), .at = {0.0f, -36.0f},
                  .px = 34.0f, .color = palette::white, .size = {232.0f, 46.0f}, .parent = &spot});
    spots.push_back(&spot);
  }
  // References rather than plain pointers, since the closure below outlives this function and
  // checks each one before use.
  std::vector<ObjectRef> spotRefs(spots.begin(), spots.end());
  ObjectRef wheelRef = wheelObject;
  // Positions are relative to the label node, already at the wheel's centre. With the wheel turned
  // by 90, sector 2 goes to 90 + 90 + 90 = 270, the bottom, at (0, -290).
  auto place = [spotRefs, wheelRef] {
    const float turned = wheelRef ? wheelRef->localRotation : 0.0f;
    for (std::size_t k = 0; k < spotRefs.size(); ++k)
      if (GameObject* o = spotRefs[k].get())
        o->localPosition = onCircle(90.0f + 45.0f * static_cast<float>(k) + turned, kLabelRadius);
  };
  // Without this first call every label would sit at the centre until the wheel's first step.
  place();

  // The pointer, fixed above the wheel.
  GameObject& pointer = ui::node(s, "WheelPointer", {kCentre.x, kCentre.y + kRadius + 6.0f});
  auto& arrow = pointer.add<Sprite>(PolygonShape{{{-46.0f, 52.0f}, {46.0f, 52.0f}, {0.0f, -40.0f}}}, palette::gold,
                                    ui::order::kLabel + 2);
  arrow.space = Space::Canvas;
  arrow.glow = 8.0f;

  // Controls.
  auto& spin = ui::button(s, {.name = std::string(rewardnames::kWheelSpin), .caption = t[WheelText::Spin],
                              .icon = Icon::Wheel, .at = {0.0f, -420.0f}, .size = {560.0f, 150.0f},
                              .accent = palette::lime, .captionSize = 64.0f,
                              .onClick = ui::call(wheel, &ruletkafortun::klick)});
  fillWhenEnabled(spin);
  wheel.buton = spin.object();
  ui::label(s, {.name = "SpinsCaption", .text = t[WheelText::Spins], .at = {-160.0f, -535.0f}, .px = 34.0f,
                .color = palette::dim, .align = Align::Right, .size = {300.0f, 50.0f}});
  wheel.spintext = &ui::label(s, {.name = "SpinsValue", .text = "0", .at = {110.0f, -535.0f}, .px = 44.0f,
                                  .color = palette::lime, .align = Align::Left, .size = {200.0f, 56.0f}});

  auto& timer = ui::button(s, {.name = std::string(rewardnames::kWheelTimer), .caption = t[WheelText::Free],
                               .icon = Icon::Gift, .at = {-250.0f, -640.0f}, .size = {460.0f, 120.0f},
                               .accent = palette::gold, .captionSize = 44.0f,
                               .onClick = ui::call(wheel, &ruletkafortun::klicktimer)});
  fillWhenEnabled(timer);
  wheel.TimerButton = timer;
  // Caption and value share this parent so that the watcher can hide both at once.
  GameObject& countdown = ui::node(s, "WheelCountdown", {-250.0f, -725.0f});
  ui::label(s, {.name = "WheelCountdownCaption", .text = t[WheelText::FreeIn], .at = {0.0f, 0.0f}, .px = 34.0f,
                .color = palette::dim, .size = {460.0f, 36.0f}, .parent = &countdown});
  wheel.Timertext = &ui::label(s, {.name = "WheelCountdownValue", .text = "", .at = {0.0f, -36.0f}, .px = 34.0f,
                                   .color = palette::white, .size = {460.0f, 44.0f}, .parent = &countdown});
  // The watcher sits outside the group it hides.
  auto& holder = s.create("WheelCountdownWatch").add<TimerGroup>();
  holder.timerButton = timer;
  holder.countdown = countdown;

  auto& ad = ui::button(s, {.name = std::string(rewardnames::kWheelAdSpin), .caption = t[WheelText::AdSpin],
                            .icon = Icon::Video, .at = {250.0f, -640.0f}, .size = {460.0f, 120.0f},
                            .accent = palette::cyan, .captionSize = 44.0f,
                            .onClick = ui::call(wheel, &ruletkafortun::klickads)});
  fillWhenEnabled(ad);
  wheel.ads = ad.object();
  ui::label(s, {.name = "AdsLeftCaption", .text = t[WheelText::AdsLeft], .at = {250.0f, -725.0f}, .px = 34.0f,
                .color = palette::dim, .size = {460.0f, 36.0f}});
  // Right-aligned up to 240, with the allowance left-aligned from 260, so both numbers grow away
  // from the slash at 250.
  wheel.xads = &ui::label(s, {.name = "AdsLeftValue", .text = "0", .at = {180.0f, -762.0f}, .px = 36.0f,
                              .color = palette::cyan, .align = Align::Right, .size = {120.0f, 46.0f}});
  ui::label(s, {.name = "AdsLeftSlash", .text = "/", .at = {250.0f, -762.0f}, .px = 36.0f, .color = palette::dim,
                .size = {40.0f, 46.0f}});
  wheel.xtext = &ui::label(s, {.name = "AdsAllowance", .text = "8", .at = {320.0f, -762.0f}, .px = 36.0f,
                               .color = palette::dim, .align = Align::Left, .size = {120.0f, 46.0f}});

  // The sector that won lights until the next spin starts; the message shows over the wheel's
  // lower half, clear of the timers and the buttons.
  std::vector<ObjectRef> lit;
  for (int k = 0; k < wheel::kSectors; ++k) {
    // Children of the wheel, unlike the labels, so a lit sector stays on its wedge at whatever
    // angle the wheel stopped.
    GameObject& o = ui::node(s, "Sector" + std::to_string(k + 1) + "Lit", {}, &wheelObject);
    // Between the hub and the rim, as quads (each convex) that follow the arc.
    auto& glow = o.add<Sprite>();
    glow.space = Space::Canvas;
    glow.order = ui::order::kPanel + 1;
    const std::vector<Vec2> rim = wedge(k, 1.5f);
    // Scales a rim point from 418.5 down to 86, just outside the hub's 84 disc.
    constexpr float kHub = 86.0f / (kRadius - 1.5f);
    // Starts at 1 to skip the hub point; the seven rim points give six quads.
    for (std::size_t j = 1; j + 1 < rim.size(); ++j)
      glow.layers.push_back({PolygonShape{{rim[j] * kHub, rim[j], rim[j + 1], rim[j + 1] * kHub}},
                             palette::gold.withAlpha(0.4f), 0.0f});
    o.setActive(false);
    // Pushed in sector order, so the index in this list is the sector number that onLanded
    // receives.
    lit.emplace_back(o);
  }
  // Each step puts out all the lights, so onLanded has to come after the last step or the winner
  // would go dark again.
  wheel.onTurned = [place, lit] {
    place();
    for (const ObjectRef& o : lit) o.setActive(false);
  };
  // At y = -80, between the hub's lower edge (46) and the rim's (-290).
  frame.toast->object().localPosition = {kCentre.x, kCentre.y - 210.0f};
  Ref<Toast> toast = *frame.toast;
  // The sector counts from 0 while object names count from 1: sector 2 lights "Sector3Lit".
  wheel.onLanded = [toast, t, lit](int sector) {
    if (sector >= 0 && sector < static_cast<int>(lit.size())) lit[static_cast<std::size_t>(sector)].setActive(true);
    const wheel::Prize& p = wheel::kPrizes[static_cast<std::size_t>(sector)];
    // The amount and its unit are joined first, then set into the jackpot or the ordinary winning
    // sentence.
    const std::string amount = fmt::format("+{} {}", p.amount, t.plural(p.amount, unitOf(p)));
    if (Toast* x = toast.get()) x->show(t.format(p.jackpot ? WheelText::Jackpot : WheelText::Won, {amount}));
  };
}

}  // namespace hx
