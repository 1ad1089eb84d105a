// The rewards screen: the daily streak in its animated window, the seven-day calendar beneath.
#include "scenes/rewards/rewards_scene.hpp"

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/calendar.hpp"
#include "rewards/daily_streak.hpp"
#include "rewards/reward_item.hpp"
#include "rewards/reward_screen_pieces.hpp"
#include "rewards/reward_tables.hpp"
#include "rewards/reward_window_tween.hpp"
#include "rewards/streak_day_tile.hpp"
#include "scenes/rewards/reward_names.hpp"
#include "scenes/rewards/reward_screen_frame.hpp"
#include "scenes/rewards/rewards_texts.hpp"
#include "services/notification_manager.hpp"
#include "ui/bind.hpp"
#include "ui/modal.hpp"
#include "ui/shown_balance.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

using T = ui::Texts<RewardsText, static_cast<std::size_t>(RewardsText::Count)>;

constexpr Color kTile = solidOver(Color::rgb(0x17103A, 0.95f));
constexpr Color kTileLit = solidOver(Color::rgb(0x2B4A12, 0.98f));

// Follows the streak's claim state, so the claim button is only pressable when it pays.
class ClaimButtonState : public Component {
 public:
  Ref<DailyRewards> daily;
  Ref<Button> button;
  void onStart() override { tick(); }
  void tick() override {
    if (auto* d = daily.get())
      if (auto* b = button.get()) b->interactable = d->canClaimReward;
  }
};

// Shows the countdown while the calendar waits, a note when a day is ready.
class CalendarStatus : public Component {
 public:
  Ref<Rewardx2> calendar;
  ObjectRef waiting;
  ObjectRef ready;
  void tick() override {
    const auto* c = calendar.get();
    if (!c) return;
    const bool isReady = c->isReady();
    waiting.setActive(!isReady);
    ready.setActive(isReady);
  }
};

// Puts the screen beneath away while the streak window is up or growing: drawing both at once
// would cost twice a frame of either, and the window's card is clear. As it closes, the screen
// comes back once the window has faded most of the way, so no blank screen follows the fade.
class BeneathWindow : public Component {
 public:
  Ref<RewardWindowTween> window;
  std::vector<ObjectRef> beneath;
  // Put away before the first press too, or a tap in the first frame reaches the calendar.
  void onStart() override { tick(); }
  void tick() override {
    const auto* w = window.get();
    const bool covered = w && w->object().activeInHierarchy() && !(w->closing() && w->alpha() < 0.4f);
    for (const ObjectRef& o : beneath) o.setActive(!covered);
  }
};

// The taken mark: a lime check drawn as two strokes.
void tickMark(Scene& s, const std::string& name, GameObject& parent, float scale, int order) {
  GameObject& o = ui::node(s, name, {}, &parent);
  auto& check = o.add<Sprite>();
  check.space = Space::Canvas;
  check.order = order;
  check.glow = 4.0f;
  const float k = scale;
  check.layers.push_back({PolygonShape{{{-40 * k, 4 * k}, {-26 * k, 18 * k}, {-4 * k, -8 * k}, {-14 * k, -26 * k}}},
                          palette::lime, 0.0f});
  check.layers.push_back({PolygonShape{{{-14 * k, -26 * k}, {-4 * k, -8 * k}, {40 * k, 36 * k}, {46 * k, 22 * k}}},
                          palette::lime, 0.0f});
}

std::string amountText(int v) { return fmt::format("+{}", v); }

void streakTile(Scene& s, ui::Modal& m, const T& t, DailyRewards& daily, int i) {
  const Reward& r = rewards::kStreak[static_cast<std::size_t>(i)];
  const bool coins = r.Type == Reward::RewardType::COINS;
  const Vec2 at = i < 4 ? Vec2{-345.0f + 230.0f * static_cast<float>(i), 210.0f}
                        : Vec2{-230.0f + 230.0f * static_cast<float>(i - 4), -20.0f};
  const std::string n = std::to_string(i + 1);
  const std::string id = "Streak" + n;
  // The tile's own button claims too; it is only enabled on the day that can be claimed.
  auto& tile = m.button({.name = rewardnames::streakTile(i + 1), .at = at, .size = {210.0f, 210.0f},
                         .accent = i == 6 ? palette::gold : palette::violet,
                         .onClick = ui::call(daily, &DailyRewards::ClaimReward),
                         .fill = Color{0.0f, 0.0f, 0.0f, 0.0f}});
  GameObject& o = tile.object();
  auto& bg = m.panel({.name = id + "Back", .size = {206.0f, 206.0f}, .fill = kTile, .radius = 24.0f,
                      .borderWidth = 0.0f, .parent = &o, .order = ui::order::Card});
  const int text = m.order(ui::order::ControlText);
  ui::label(s, {.name = id + "Day", .text = t.format(RewardsText::Day, {n}), .at = {0.0f, 70.0f},
                .px = 34.0f, .color = palette::dim, .size = {200.0f, 44.0f}, .parent = &o, .order = text});
  // Revive tokens show their icon beside the amount: they are not crystals.
  const float amountX = coins ? 0.0f : 24.0f;
  if (!coins)
    ui::icon(s, {.name = id + "Token", .icon = Icon::Token, .at = {-48.0f, 8.0f}, .px = 50.0f, .color = palette::token,
                 .parent = &o, .order = text});
  ui::label(s, {.name = id + "Amount", .text = amountText(r.Value), .at = {amountX, 8.0f}, .px = 54.0f,
                .color = coins ? palette::gold : palette::token, .size = {200.0f - 2.0f * amountX, 74.0f}, .parent = &o,
                .order = text});
  const std::string goes = coins ? std::string(t[RewardsText::ToBank])
                                 : std::string(t.plural(r.Value, std::array{RewardsText::Token1, RewardsText::Token2, RewardsText::Token5}));
  ui::label(s, {.name = id + "Goes", .text = goes, .at = {0.0f, -60.0f}, .px = 34.0f, .color = palette::white,
                .size = {200.0f, 40.0f}, .parent = &o, .order = text});
  GameObject& taken = ui::node(s, id + "Taken", {0.0f, 0.0f}, &o);
  m.panel({.name = id + "Veil", .size = {206.0f, 206.0f}, .fill = Color::rgb(0x05030F, 0.6f),
           .radius = 24.0f, .borderWidth = 0.0f, .parent = &taken, .order = ui::order::Top});
  tickMark(s, id + "Tick", taken, 1.2f, m.order(ui::order::Top) + 1);
  taken.setActive(false);

  auto& pref = o.add<RewardPref>();
  pref.background = bg;
  pref.defaultColor = kTile;
  pref.currentStreakColor = kTileLit;
  pref.clear = taken;
  pref.dailyRewards = daily.object();
  daily.rewardPrefabs.push_back(pref);
}

// The lowest canvas line the streak window's shade covers: above the screen's MENU button.
constexpr float kShadeBottom = -780.0f;

GameObject& buildStreakWindow(Scene& s, const T& t) {
  ui::Modal m(s, {.name = "StreakWindow", .base = ui::order::kShop, .cardAt = {0.0f, 40.0f},
                  .cardSize = {1000.0f, 1240.0f}, .border = palette::lime,
                  // Neither the card nor the shade is filled: the screen beneath is put away while
                  // the window is up, which costs far less than covering it. The shade still takes
                  // the taps meant for it.
                  .cardFill = Color{0.0f, 0.0f, 0.0f, 0.0f},
                  .shade = Color{0.0f, 0.0f, 0.0f, 0.0f},
                  // It stops short of the screen's MENU, which stays in sight and works.
                  .shadeAt = {0.0f, kShadeBottom + (960.0f - kShadeBottom) / 2.0f},
                  .shadeSize = {1080.0f, 960.0f - kShadeBottom}, .shadeName = "StreakShade", .startHidden = false});
  GameObject& root = m.root();
  auto& daily = root.add<DailyRewards>();
  daily.rewards.assign(rewards::kStreak.begin(), rewards::kStreak.end());
  daily.claimText = t[RewardsText::ClaimCall];
  // A reminder when tomorrow's claim opens.
  auto& reminders = root.add<NotificationManager>();
  reminders.timeH = static_cast<int>(daily.claimCooldown);
  daily.onClaimed = ui::call(reminders, &NotificationManager::SendNotification);

  m.label({.name = "StreakTitle", .text = t[RewardsText::StreakTitle], .at = {0.0f, 520.0f}, .px = 76.0f,
           .color = palette::lime, .size = {900.0f, 100.0f}, .glow = true});
  m.label({.name = "StreakHint", .text = t[RewardsText::StreakHint], .at = {0.0f, 430.0f}, .px = 34.0f,
           .color = palette::dim, .size = {940.0f, 50.0f}});
  for (int i = 0; i < 7; ++i) streakTile(s, m, t, daily, i);

  daily.status = &m.label({.name = "StreakStatus", .text = "", .at = {0.0f, -190.0f}, .px = 64.0f,
                           .color = palette::white, .size = {900.0f, 84.0f}});

  // Where the streak's rewards go: the bank of run coins and the revive tokens that pay for resumes.
  const std::array<std::pair<RewardsText, std::string_view>, 2> goes{
      {{RewardsText::Bank, keys::Coins}, {RewardsText::Tokens, keys::crystal}}};
  for (std::size_t i = 0; i < goes.size(); ++i) {
    const float x = i == 0 ? -235.0f : 235.0f;
    const Color c = i == 0 ? palette::gold : palette::token;
    auto& chip = m.panel({.name = i == 0 ? "StreakBank" : "StreakResume", .at = {x, -300.0f}, .size = {440.0f, 86.0f},
                          .border = c, .fill = kSolidPanel, .radius = 43.0f, .borderWidth = 3.0f});
    ui::icon(s, {.name = chip.object().name() + "Icon", .icon = i == 0 ? Icon::Coin : Icon::Token, .at = {-182.0f, 0.0f},
                 .px = 46.0f, .color = c, .parent = &chip.object(), .order = m.order(ui::order::Text)});
    m.label({.name = chip.object().name() + "Caption", .text = t[goes[i].first], .at = {-20.0f, 0.0f}, .px = 34.0f,
             .color = palette::dim, .size = {260.0f, 44.0f}, .parent = &chip.object()});
    auto& value = m.label({.name = chip.object().name() + "Value", .text = "0", .at = {150.0f, 0.0f}, .px = 44.0f,
                           .color = c, .size = {180.0f, 60.0f}, .parent = &chip.object()});
    auto& counter = chip.object().add<ui::ShownBalance>();
    counter.key = std::string(goes[i].second);
    counter.label = value;
  }

  auto& claim = m.button({.name = std::string(rewardnames::kDailyClaim), .caption = t[RewardsText::Claim], .icon = Icon::Gift,
                          .at = {-200.0f, -460.0f}, .size = {440.0f, 130.0f}, .accent = palette::lime,
                          .captionSize = 52.0f, .onClick = ui::call(daily, &DailyRewards::ClaimReward)});
  fillWhenEnabled(claim);
  auto& state = root.add<ClaimButtonState>();
  state.daily = daily;
  state.button = claim;

  auto& tween = root.add<RewardWindowTween>();
  auto& close = m.button({.name = std::string(rewardnames::kStreakClose), .caption = t[RewardsText::CloseWindow], .icon = Icon::Close,
                          .at = {270.0f, -460.0f}, .size = {300.0f, 130.0f}, .accent = palette::magenta,
                          .captionSize = 48.0f, .onClick = ui::call(tween, &RewardWindowTween::Close), .back = true});
  fillWhenEnabled(close);
  tween.box = m.card();
  tween.background = root;
  tween.button = close;
  return root;
}

GameObject& buildCalendar(Scene& s, const T& t) {
  GameObject& root = ui::node(s, "Calendar", {0.0f, 250.0f});
  ui::panel(s, {.name = "CalendarPanel", .at = {0.0f, 0.0f}, .size = {1040.0f, 560.0f}, .border = palette::gold,
                .fill = Color{0.0f, 0.0f, 0.0f, 0.0f}, .parent = &root});
  ui::label(s, {.name = "CalendarTitle", .text = t[RewardsText::CalendarTitle], .at = {0.0f, 215.0f}, .px = 58.0f,
                .color = palette::gold, .size = {980.0f, 80.0f}, .glow = true, .parent = &root});
  // The logic lives beside the view, so putting the view away does not stop the calendar.
  GameObject& logic = s.create("CalendarLogic");
  auto& cal = logic.add<Rewardx2>();
  cal.msToWait = rewards::kCalendarWaitMs;
  const std::array<Ref<Button>*, 7> buttons{&cal.RewardButton,  &cal.RewardButton2, &cal.RewardButton3,
                                            &cal.RewardButton4, &cal.RewardButton5, &cal.RewardButton6,
                                            &cal.RewardButton7};
  const std::array<ObjectRef*, 6> ticks{&cal.ok1, &cal.ok2, &cal.ok3, &cal.ok4, &cal.ok5, &cal.ok6};
  const std::array<ObjectRef*, 7> lit{&cal.fok1, &cal.fok2, &cal.fok3, &cal.fok4, &cal.fok5, &cal.fok6, &cal.fok7};
  const std::array handlers{&Rewardx2::Click,     &Rewardx2::Clickday2, &Rewardx2::Clickday3, &Rewardx2::Clickday4,
                            &Rewardx2::Clickday5, &Rewardx2::Clickday6, &Rewardx2::Clickday7};
  for (std::size_t i = 0; i < 7; ++i) {
    const rewards::DayPay& pay = rewards::kCalendar[i];
    const std::string n = std::to_string(i + 1);
    const std::string id = "Day" + n;
    const Vec2 at{-438.0f + 146.0f * static_cast<float>(i), 40.0f};
    GameObject& glow = ui::node(s, id + "Glow", at, &root);
    ui::panel(s, {.name = id + "Halo", .size = {154.0f, 226.0f}, .border = palette::gold,
                  .fill = solidOver(Color::rgb(0x3A2A05, 0.9f)), .radius = 24.0f, .borderWidth = 5.0f, .parent = &glow,
                  .order = ui::order::kButton - 1});
    glow.setActive(false);
    *lit[i] = glow;

    auto& day = ui::button(s, {.name = rewardnames::day(static_cast<int>(i) + 1), .at = at, .size = {138.0f, 206.0f},
                               .accent = i == 6 ? palette::gold : palette::cyan, .parent = &root,
                               .fill = kSolidButton});
    Ref<Rewardx2> calRef = cal;
    auto& item = day.object().add<RewardItem>(pay.key, pay.coin, pay.almaz);
    Ref<RewardItem> itemRef = item;
    // One press records the day and pays it.
    day.onClick = [calRef, itemRef, h = handlers[i], d = static_cast<int>(i) + 1] {
      // Paid only with the claim it goes with: the day's own press, once the wait is over.
      Rewardx2* c = calRef.get();
      if (!c || !c->claimable(d)) return;
      (c->*h)();
      if (auto* p = itemRef.get()) p->day();
    };
    *buttons[i] = day;
    const int amount = pay.coin ? pay.coin : pay.almaz ? pay.almaz : pay.key;
    const Color c = pay.coin ? palette::gold : pay.almaz ? palette::cyan : palette::orange;
    // The day's number over its amount and the balance's picture: words at a size a phone reads
    // do not fit seven tiles across.
    ui::label(s, {.name = id + "Name", .text = n, .at = {0.0f, 70.0f},
                  .px = 40.0f, .color = palette::dim, .size = {134.0f, 50.0f}, .parent = &day.object(),
                  .order = ui::order::kButton + 1});
    ui::label(s, {.name = id + "Amount", .text = amountText(amount), .at = {0.0f, 4.0f},
                  .px = amount >= 1000 ? 36.0f : 42.0f, .color = c, .size = {134.0f, 60.0f},
                  .parent = &day.object(), .order = ui::order::kButton + 1});
    ui::panel(s, {.name = id + "Unit", .at = {0.0f, -60.0f}, .size = {76.0f, 76.0f}, .border = c,
                  .fill = Color{0.0f, 0.0f, 0.0f, 0.0f}, .borderWidth = 0.0f, .parent = &day.object(),
                  .order = ui::order::kButton + 1})
        .icon = pay.coin ? Icon::Coin : pay.almaz ? Icon::Crystal : Icon::Key;
    if (i < 6) {
      GameObject& tick = ui::node(s, id + "Done", at, &root);
      ui::panel(s, {.name = id + "Veil", .size = {138.0f, 206.0f}, .fill = Color::rgb(0x05030F, 0.62f),
                    .radius = 24.0f, .borderWidth = 0.0f, .parent = &tick, .order = ui::order::kButton + 2});
      tickMark(s, id + "Tick", tick, 1.0f, ui::order::kButton + 3);
      tick.setActive(false);
      *ticks[i] = tick;
    }
  }
  GameObject& waiting = ui::node(s, "CalendarWaiting", {0.0f, -180.0f}, &root);
  ui::label(s, {.name = "CalendarWaitCaption", .text = t[RewardsText::CalendarWait], .at = {-250.0f, 0.0f},
                .px = 36.0f, .color = palette::dim, .align = Align::Right, .size = {620.0f, 56.0f}, .parent = &waiting});
  cal.Timertext = &ui::label(s, {.name = "CalendarTimer", .text = "", .at = {230.0f, 0.0f}, .px = 52.0f,
                                 .color = palette::white, .align = Align::Left, .size = {300.0f, 70.0f},
                                 .parent = &waiting});
  GameObject& ready = ui::node(s, "CalendarReady", {0.0f, -180.0f}, &root);
  ui::label(s, {.name = "CalendarReadyNote", .text = t[RewardsText::CalendarReady], .px = 42.0f,
                .color = palette::lime, .size = {900.0f, 60.0f}, .parent = &ready});
  auto& status = logic.add<CalendarStatus>();
  status.calendar = cal;
  status.waiting = waiting;
  status.ready = ready;
  return root;
}

}  // namespace

void buildRewardsScene(Scene& s) {
  const T t(s, kRewardsTexts);
  buildRewardScreenFrame(s, t[RewardsText::Title], t[RewardsText::Tagline], t[RewardsText::Menu]);
  GameObject& calendar = buildCalendar(s, t);
  GameObject& window = buildStreakWindow(s, t);
  ObjectRef windowRef = window;
  auto& open = ui::button(s, {.name = std::string(rewardnames::kDailyStreak), .caption = t[RewardsText::OpenStreak], .icon = Icon::Star,
                 .at = {0.0f, -250.0f}, .size = {520.0f, 140.0f}, .accent = palette::lime, .captionSize = 56.0f,
                 .onClick = [windowRef] { windowRef.setActive(true); }, .fill = kSolidButton});
  auto& beneath = s.create("BeneathWindow").add<BeneathWindow>();
  beneath.window = *window.get<RewardWindowTween>();
  beneath.beneath = {calendar, open.object()};
  if (GameObject* tagline = s.find("Tagline")) beneath.beneath.emplace_back(tagline);
}

}  // namespace hx
