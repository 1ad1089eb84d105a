// The missions screen: achievements above, timed missions with their refresh and video below.
#include "scenes/missions/missions_scene.hpp"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/achievements.hpp"
#include "rewards/reward_screen_pieces.hpp"
#include "rewards/reward_tables.hpp"
#include "rewards/timed_missions.hpp"
#include "scenes/rewards/reward_names.hpp"
#include "scenes/rewards/reward_screen_frame.hpp"
#include "scenes/rewards/rewards_texts.hpp"
#include "services/notification_manager.hpp"
#include "ui/bind.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

using T = ui::Texts<MissionsText, static_cast<std::size_t>(MissionsText::Count)>;

// The outline's height. It must stay below kRowStep or neighbouring rows overlap; 62 against 68
// leaves a gap of 6.
constexpr float kRowHeight = 62.0f;
constexpr float kRowStep = 68.0f;

// What a mission row displays. Here pay and payKey set just the text and colour of the reward
// label; a press on claim runs a handler of the missions component, which does not receive this
// struct. For goal, missionRow tests whether there is a value, and that decides if the row gets a
// counter.
struct RowLook {
  MissionsText text;
  std::string_view payKey;
  int pay;
  std::optional<int> goal;  // shown next to the counter
};

// Position is identity: entry i is paired with handler miss(i + 1), button mis(i + 1) and object
// "Achievement(i + 1)" in buildAchievements. The entries with a goal (1, 2, 4, 7, 8, 9) are the
// ones that have a counter field there, so change both together.
constexpr std::array<RowLook, 10> kAchievements{{
    {MissionsText::M1, keys::coin, 500, 5000},
    {MissionsText::M2, keys::almaz, 100, 1000},
    {MissionsText::M3, keys::coin, 500, std::nullopt},
    {MissionsText::M4, keys::key, 5, 100},
    {MissionsText::M5, keys::key, 10, std::nullopt},
    {MissionsText::M6, keys::coin, 2000, std::nullopt},
    {MissionsText::M7, keys::coin, 5000, 50000},
    {MissionsText::M8, keys::almaz, 3000, 10000},
    {MissionsText::M9, keys::key, 15, 1000},
    {MissionsText::M10, keys::almaz, 1000, std::nullopt},
}};

// Paired by position with the arrays in buildTimed. The first three have a goal and a matching
// counter field.
constexpr std::array<RowLook, 5> kTimed{{
    {MissionsText::T1, keys::maxenergy, 5, 10},
    {MissionsText::T2, keys::almaz, 30, 5},
    {MissionsText::T3, keys::coin, 300, 5},
    {MissionsText::T4, keys::coin, 300, std::nullopt},
    {MissionsText::T5, keys::key, 2, std::nullopt},
}};

// Keys that match none of the three take lime. In these tables that is maxenergy, the reward of
// the first timed mission.
Color payColor(std::string_view key) {
  if (key == keys::coin) return palette::gold;
  if (key == keys::almaz) return palette::cyan;
  if (key == keys::key) return palette::orange;
  return palette::lime;
}

// Plain pointers into the scene, which owns the objects. After missionRow, root and claim are set,
// while counter stays null for a mission without a goal.
struct Row {
  GameObject* root = nullptr;
  Button* claim = nullptr;
  Label* counter = nullptr;
};

// Builds one row under list and returns the parts its caller must wire. It binds no handler
// itself, which lets achievements and timed missions share it although their components differ.
Row missionRow(Scene& s, const T& t, GameObject& list, const std::string& id, const std::string& claimName,
               const RowLook& look, Color accent) {
  Row r;
  // Created at the origin because the caller adds it to a RowStack, which carries the top and the
  // step. The labels and the button are children of this node, so they belong to the row as a
  // whole.
  r.root = &ui::node(s, id, {0.0f, 0.0f}, &list);
  // Outlines only: fifteen filled rows would cost more than the whole run's frame.
  ui::panel(s, {.name = id + "Back", .size = {1020.0f, kRowHeight}, .border = solidOver(accent.withAlpha(0.55f)),
                .fill = Color{0.0f, 0.0f, 0.0f, 0.0f}, .radius = 18.0f, .borderWidth = 2.0f, .parent = r.root});
  ui::label(s, {.name = id + "Goal", .text = t[look.text], .at = {-220.0f, 0.0f}, .px = 34.0f, .align = Align::Left,
                .size = {530.0f, 46.0f}, .parent = r.root});
  if (look.goal) {
    r.counter = &ui::label(s, {.name = id + "Count", .text = "0", .at = {90.0f, 0.0f}, .px = 34.0f,
                               .color = palette::white, .align = Align::Right, .size = {130.0f, 46.0f}, .parent = r.root});
  }
  ui::label(s, {.name = id + "Pay", .text = fmt::format("+{}", look.pay), .at = {262.0f, 0.0f}, .px = 34.0f,
                .color = payColor(look.payKey), .size = {140.0f, 46.0f}, .parent = r.root});
  // Built locked, so a reward cannot be claimed until other code turns interactable on.
  r.claim = &ui::button(s, {.name = claimName, .caption = t[MissionsText::Claim], .at = {420.0f, 0.0f},
                            .size = {170.0f, 54.0f}, .accent = palette::lime, .captionSize = 34.0f,
                            .parent = r.root, .interactable = false});
  fillWhenEnabled(*r.claim);
  return r;
}

// Wires ten rows to NagradiMisions, whose fields are numbered members and not arrays. The local
// arrays below give those members an index so that one loop can fill them; they must keep the same
// order.
void buildAchievements(Scene& s, const T& t) {
  ui::label(s, {.name = "AchievementsTitle", .text = t[MissionsText::Achievements], .at = {0.0f, 568.0f}, .px = 44.0f,
                .color = palette::orange, .size = {900.0f, 60.0f}, .glow = true});
  GameObject& list = ui::node(s, "Achievements", {0.0f, 0.0f});
  auto& m = list.add<NagradiMisions>();
  // Pointers to the component's own fields: assigning through them in the loop changes m itself.
  const std::array<Ref<Button>*, 10> buttons{&m.mis1, &m.mis2, &m.mis3, &m.mis4, &m.mis5,
                                             &m.mis6, &m.mis7, &m.mis8, &m.mis9, &m.mis10};
  const std::array<ObjectRef*, 10> rows{&m.go1, &m.go2, &m.go3, &m.go4, &m.go5, &m.go6, &m.go7, &m.go8, &m.go9, &m.go10};
  // A nullptr marks a mission without a counter field; it has to line up with the entries of
  // kAchievements that have no goal.
  const std::array<Ref<Label>*, 10> counters{&m.text1, &m.text2, nullptr, &m.text4, nullptr,
                                             nullptr, &m.text7, &m.text8, &m.text9, nullptr};
  const std::array handlers{&NagradiMisions::miss1, &NagradiMisions::miss2, &NagradiMisions::miss3,
                            &NagradiMisions::miss4, &NagradiMisions::miss5, &NagradiMisions::miss6,
                            &NagradiMisions::miss7, &NagradiMisions::miss8, &NagradiMisions::miss9,
                            &NagradiMisions::miss10};
  auto& stack = list.add<RowStack>();
  // Ten rows stepping down from 500 by 68 put the last at 500 - 9 * 68 = -112, still above the
  // timed title at -190. An eleventh would come to -180 and run into it.
  stack.top = 500.0f;
  stack.step = kRowStep;
  for (std::size_t i = 0; i < 10; ++i) {
    const Row r = missionRow(s, t, list, "Achievement" + std::to_string(i + 1),
                             rewardnames::missionClaim(static_cast<int>(i) + 1), kAchievements[i], palette::orange);
    // The handler is a member of m, picked by the same index as the row, so a shifted entry in
    // handlers would claim another mission's reward.
    ui::bind(*r.claim, m, handlers[i]);
    *buttons[i] = *r.claim;
    *rows[i] = *r.root;
    // Both sides can be null: the field when the component has no counter for this mission, the
    // label when the row has no goal. Without the test a row such as the third would dereference
    // null.
    if (counters[i] && r.counter) *counters[i] = *r.counter;
    // Rows are pushed in table order, which is the order the stack holds them in.
    stack.rows.push_back(*r.root);
  }
}

// Same wiring as the achievements for five rows, plus the refresh button, the countdown, the video
// button and a reminder. They share one VremenieMisions, so it is created first.
void buildTimed(Scene& s, const T& t) {
  ui::label(s, {.name = "TimedTitle", .text = t[MissionsText::Timed], .at = {0.0f, -190.0f}, .px = 44.0f,
                .color = palette::cyan, .size = {900.0f, 60.0f}, .glow = true});
  GameObject& list = ui::node(s, "TimedMissions", {0.0f, 0.0f});
  auto& m = list.add<VremenieMisions>();
  // One constant feeds both the wait between refreshes and the reminder's delay below, which keeps
  // the two in step.
  m.msToWait = rewards::kTimedPeriodMs;
  // A reminder when the next refresh opens.
  auto& reminders = list.add<NotificationManager>();
  // Milliseconds to whole hours. The cast drops the fraction, so a period of 5400000 ms, an hour
  // and a half, would give 1.
  reminders.timeH = static_cast<int>(rewards::kTimedPeriodMs / 3600000.0f);
  // Connects the two components on this node: the notification is sent through the refresh
  // callback, so the missions component needs no knowledge of NotificationManager.
  m.onRefreshed = ui::call(reminders, &NotificationManager::SendNotificationKvest);
  const std::array<Ref<Button>*, 5> buttons{&m.mis1, &m.mis2, &m.mis3, &m.mis4, &m.mis5};
  const std::array<ObjectRef*, 5> rows{&m.go1, &m.go2, &m.go3, &m.go4, &m.go5};
  // The last two missions have no counter, in line with their empty goals in kTimed.
  const std::array<Ref<Label>*, 5> counters{&m.text1, &m.text2, &m.text3, nullptr, nullptr};
  const std::array handlers{&VremenieMisions::miss1, &VremenieMisions::miss2, &VremenieMisions::miss3,
                            &VremenieMisions::miss4, &VremenieMisions::miss5};
  auto& stack = list.add<RowStack>();
  // The fifth row comes to -255 - 4 * 68 = -527, which leaves room for the buttons at -655.
  stack.top = -255.0f;
  stack.step = kRowStep;
  for (std::size_t i = 0; i < 5; ++i) {
    const Row r = missionRow(s, t, list, "Timed" + std::to_string(i + 1), rewardnames::timedClaim(static_cast<int>(i) + 1),
                             kTimed[i], palette::cyan);
    ui::bind(*r.claim, m, handlers[i]);
    *buttons[i] = *r.claim;
    *rows[i] = *r.root;
    // The same double null check as for the achievements; rows four and five fail it.
    if (counters[i] && r.counter) *counters[i] = *r.counter;
    stack.rows.push_back(*r.root);
  }

  auto& refresh = ui::button(s, {.name = std::string(rewardnames::kTimedRefresh), .caption = t[MissionsText::Refresh],
                                 .icon = Icon::Restart, .at = {-230.0f, -655.0f}, .size = {520.0f, 110.0f},
                                 .accent = palette::cyan, .captionSize = 38.0f});
  fillWhenEnabled(refresh);
  // The button is both bound to m and stored in it: the first makes a press call refreshAll, the
  // second gives the component a way to reach the button.
  ui::bind(refresh, m, &VremenieMisions::refreshAll);
  m.RewardButton = refresh;
  ui::label(s, {.name = "TimedRefreshIn", .text = t[MissionsText::RefreshIn], .at = {-370.0f, -748.0f}, .px = 34.0f,
                .color = palette::dim, .align = Align::Right, .size = {300.0f, 40.0f}});
  // Starts empty and is filled at run time through Timertext. It is left-aligned beside a
  // right-aligned caption, so a change in the time's length does not move the edge where they
  // meet.
  m.Timertext = &ui::label(s, {.name = "TimedCountdown", .text = "", .at = {-70.0f, -748.0f}, .px = 34.0f,
                               .color = palette::white, .align = Align::Left, .size = {260.0f, 44.0f}});

  // Unlike the refresh button, this one is built locked and has to be enabled through misAds or
  // other code.
  auto& video = ui::button(s, {.name = std::string(rewardnames::kTimedVideo), .caption = t[MissionsText::Video],
                               .icon = Icon::Video, .at = {300.0f, -655.0f}, .size = {400.0f, 110.0f},
                               .accent = palette::magenta, .captionSize = 38.0f, .interactable = false});
  fillWhenEnabled(video);
  ui::bind(video, m, &VremenieMisions::ads);
  m.misAds = video;
}

}  // namespace

// Builds the shared frame, then the two lists. The lists do not depend on each other; their fixed
// heights keep them apart.
void buildMissionsScene(Scene& s) {
  const T t(s, kMissionsTexts);
  buildRewardScreenFrame(s, t[MissionsText::Title], t[MissionsText::Tagline], t[MissionsText::Menu]);
  buildAchievements(s, t);
  buildTimed(s, t);
}

}  // namespace hx
