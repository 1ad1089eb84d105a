/*
 * Checks the daily streak and the animated window that goes with the reward screens. StreakRig
 * wires the streak component to a status label and seven tiles; the stored streak and claim time
 * decide whether a claim is open, what the label says and which tile is lit. Tests seed the store,
 * open the rig, then either call the refresh directly or let its one-second timer run after moving
 * the clock. WindowRig drives only the tween, sampling scale and alpha at points along its opening
 * and closing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/instant_text.hpp"
#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/daily_streak.hpp"
#include "rewards/reward_tables.hpp"
#include "rewards/reward_window_tween.hpp"
#include "rewards/streak_day_tile.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

using namespace std::chrono_literals;
// Two distinct colours, so a tile's background shows whether it was painted as the current day or
// as any other.
constexpr Color kPlain = Color::rgb(0x222222);
constexpr Color kLit = Color::rgb(0xFFCC00);

// The streak with its status label and seven tiles; opened on demand so tests can seed the store.
struct StreakRig {
  test::TestEngine t;
  DailyRewards* daily = nullptr;
  Label* status = nullptr;
  std::vector<RewardPref*> tiles;

  void open() {
    t.open([this](Scene& s) {
      auto& root = s.create("Daily");
      daily = &root.add<DailyRewards>();
      // The component gets its own copy of the table, so a test can replace an entry in
      // daily->rewards and leave kStreak as it is.
      daily->rewards.assign(rewards::kStreak.begin(), rewards::kStreak.end());
      daily->claimText = "Claim!";
      status = &s.create("Status").add<Label>();
      daily->status = status;
      for (int i = 0; i < 7; ++i) {
        auto& tile = s.create("Tile");
        tile.add<Button>();
        auto& pref = tile.add<RewardPref>();
        pref.background = &s.create("Bg", &tile).add<Panel>();
        pref.clear = s.create("Taken", &tile);
        pref.dailyRewards = root;
        pref.defaultColor = kPlain;
        pref.currentStreakColor = kLit;
        tiles.push_back(&pref);
        daily->rewardPrefabs.push_back(&pref);
      }
    });
  }
  // Opens and runs the first second of the timed refresh.
  void start() {
    open();
    t.frames(1);
  }
  Prefs& prefs() { return t.prefs; }
  SysTime now() const { return t.clock.utcNow(); }
  // Seeds the store in the claim time's own text form. Call it before open(), so the component
  // starts from that claim.
  void claimedAgo(std::chrono::seconds ago) {
    prefs().setString(keys::lastClaimedTime, instant::formatClaimTime(now() - ago));
  }
  bool tileEnabled(int i) const { return tiles[static_cast<std::size_t>(i)]->object().get<Button>()->interactable; }
  bool tileTaken(int i) const { return tiles[static_cast<std::size_t>(i)]->clear->activeSelf(); }
  int streak() { return prefs().getInt(keys::currentStreak); }
};

struct ElapsedCase {
  std::chrono::seconds ago;
  bool claimable;
  int streakAfter;  // stored 3 before
  const char* status;
};

// Pins both edges of the claim period: closed at 24 h less a second, open from 24 h, and the
// streak still whole at exactly 48 h. One second more resets it to 0 and removes the claim time,
// yet a claim stays open for the first day.
TEST(DailyRewards, ElapsedTimeDecidesClaimCountdownAndBreak) {
  const ElapsedCase cases[] = {
      {24h - 1s, false, 3, "00:00:01"},
      {1h, false, 3, "23:00:00"},
      {24h, true, 3, "Claim!"},
      {48h, true, 3, "Claim!"},
      {48h + 1s, true, 0, "Claim!"},
  };
  for (const auto& c : cases) {
    StreakRig r;
    r.prefs().setInt(keys::currentStreak, 3);
    r.claimedAgo(c.ago);
    r.open();
    // Called directly instead of through start(), whose frame would move the clock off the edge
    // being tested.
    r.daily->UpdateRewardsState();  // at exactly that distance from the claim
    SCOPED_TRACE(c.ago.count());
    EXPECT_EQ(r.daily->canClaimReward, c.claimable);
    EXPECT_EQ(r.streak(), c.streakAfter);
    EXPECT_EQ(r.status->text, c.status);
    EXPECT_EQ(r.prefs().hasKey(keys::lastClaimedTime), c.streakAfter != 0);
    for (int i = 0; i < 7; ++i) {
      // The streak counts claimed days, so it is also the index of the next tile. With a streak of
      // 3, tiles 0 to 2 are taken and tile 3 is the one to claim; while waiting, no tile is
      // enabled or lit.
      EXPECT_EQ(r.tileEnabled(i), c.claimable && i == c.streakAfter) << i;
      EXPECT_EQ(r.tiles[static_cast<std::size_t>(i)]->background->fill,
                c.claimable && i == c.streakAfter ? kLit : kPlain);
      EXPECT_EQ(r.tileTaken(i), i < c.streakAfter) << i;
    }
  }
}

TEST(DailyRewards, CountdownTicksDownEverySecondAfterAClaim) {
  StreakRig r;
  r.start();
  r.daily->ClaimReward();  // the label changes in the same frame
  EXPECT_EQ(r.status->text, "23:59:59");
  // Just over one refresh period, so exactly one more update has run; the 2 s below add two.
  r.t.seconds(1.01);
  EXPECT_EQ(r.status->text, "23:59:58");
  r.t.seconds(2.0);
  EXPECT_EQ(r.status->text, "23:59:56");
}

TEST(DailyRewards, SevenClaimsPayEachPositionOnceAndWrap) {
  StreakRig r;
  r.start();
  int coins = 0, crystals = 0;
  for (int day = 0; day < 7; ++day) {
    // Expected totals come from the reward table itself, so changing its amounts does not break
    // this test.
    const Reward& w = rewards::kStreak[static_cast<std::size_t>(day)];
    (w.Type == Reward::RewardType::COINS ? coins : crystals) += w.Value;
    r.daily->ClaimReward();
    r.daily->ClaimReward();  // a second press the same day pays nothing
    EXPECT_FALSE(r.daily->canClaimReward);
    // The seventh claim wraps the streak to 0 and clears the taken marks, so there is none to
    // check for the last day.
    if (day < 6) {
      EXPECT_TRUE(r.tileTaken(day));
    }
    // 25 h is past the 24 h cooldown but within the 48 h after which the streak breaks. The
    // refresh then needs its next second to notice.
    r.t.clock.set(r.now() + 25h);
    r.t.seconds(1.1);
  }
  EXPECT_EQ(r.streak(), 0);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(r.tileTaken(i));
  // The streak pays into Coins and crystal; coin and almaz are separate balances and must stay
  // untouched.
  EXPECT_EQ(r.prefs().getInt(keys::Coins), coins);
  EXPECT_EQ(r.prefs().getInt(keys::crystal), crystals);
  EXPECT_EQ(r.prefs().getInt(keys::coin), 0);
  EXPECT_EQ(r.prefs().getInt(keys::almaz), 0);
}

TEST(DailyRewards, ACrystalRewardPaysTheSecondCrystalBalanceOnly) {
  StreakRig r;
  r.prefs().setInt(keys::almaz, 7);
  r.start();
  r.daily->rewards[0] = {Reward::RewardType::CRYSTAL, 5};
  r.daily->ClaimReward();
  EXPECT_EQ(r.prefs().getInt(keys::crystal), 5);
  EXPECT_EQ(r.prefs().getInt(keys::almaz), 7);
  EXPECT_EQ(r.prefs().getInt(keys::Coins), 0);
}

// Stored values no play can produce: each resets soundly and never pays a day twice.
TEST(DailyRewards, TamperedStoreResetsWithoutPayingTwice) {
  struct Case {
    const char* name;
    int streak;
    const char* claimText;  // nullptr: claimed 25 h ago; "" : none
    int streakAfter;
    bool claimable;
    // False only for the claim far in the future, which a day's wait does not reach.
    bool claimableADayLater = true;
  };
  const Case cases[] = {
      {"garbage time", 4, "yesterday-ish", 0, false},
      {"streak 9", 9, nullptr, 0, true},
      {"streak -1", -1, nullptr, 0, true},
      {"streak 9, no claim", 9, "", 0, true},
      // A claim in the future is waited for, not moved to now (see the clock table).
      {"claim in the year 9999", 2, "12/31/9999 23:59:59", 2, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StreakRig r;
    r.prefs().setInt(keys::currentStreak, c.streak);
    if (!c.claimText)
      r.claimedAgo(25h);
    else if (*c.claimText)
      r.prefs().setString(keys::lastClaimedTime, c.claimText);
    r.start();
    EXPECT_EQ(r.streak(), c.streakAfter);
    EXPECT_EQ(r.daily->canClaimReward, c.claimable);
    const int before = r.prefs().getInt(keys::Coins) + r.prefs().getInt(keys::crystal);
    r.daily->ClaimReward();
    r.daily->ClaimReward();
    // Two claims were made, so this equals a single reward only if the second paid nothing. Both
    // balances are added because a day may pay into either.
    const int paid = r.prefs().getInt(keys::Coins) + r.prefs().getInt(keys::crystal) - before;
    EXPECT_EQ(paid, c.claimable ? rewards::kStreak[static_cast<std::size_t>(c.streakAfter)].Value : 0);
    // Otherwise the wait from now is at most one cooldown.
    r.t.clock.set(r.now() + 24h);
    // Lets the timed refresh see the moved clock. A claim just made, or a wait restarted at start,
    // is by now a full cooldown old.
    r.t.seconds(1.1);
    EXPECT_EQ(r.daily->canClaimReward, c.claimableADayLater);
  }
}

// The window holds a box, which carries the card panel and holds the close button and the text.
// The tween sits on the window itself, so hiding the window also stops what it animates.
struct WindowRig {
  test::TestEngine t;
  GameObject* window = nullptr;
  GameObject* box = nullptr;
  RewardWindowTween* tween = nullptr;
  Button* close = nullptr;
  Label* text = nullptr;
  Panel* card = nullptr;
  WindowRig() {
    t.open([this](Scene& s) {
      window = &s.create("Window");
      box = &s.create("Box", window);
      close = &s.create("Close", box).add<Button>();
      text = &s.create("Text", box).add<Label>();
      card = &box->add<Panel>();
      tween = &window->add<RewardWindowTween>();
      tween->box = box;
      tween->background = window;
      tween->button = close;
    });
  }
};

// Opening scales the box over 0.8 s and fades the card over about 1 s; closing fades it back and
// then hides the window. Values in mid-animation are checked as ranges, since they depend on where
// the frames fall.
TEST(RewardWindowTween, OpensWithAScaleAndFadeAndClosesOnlyOnceShown) {
  WindowRig r;
  r.t.frames(1);
  EXPECT_FALSE(r.close->interactable);
  r.t.seconds(0.5);
  EXPECT_GT(r.card->alpha, 0.3f);
  EXPECT_LT(r.card->alpha, 0.7f);
  EXPECT_GT(r.box->localScale.x, 0.4f);
  EXPECT_LT(r.box->localScale.x, 0.8f);
  EXPECT_EQ(r.text->alpha, 0.0f);  // letters wait for the full size
  EXPECT_FALSE(r.close->interactable);
  r.t.seconds(0.4);  // scale done at 0.8 s, fade not yet
  EXPECT_EQ(r.box->localScale.x, 1.0f);
  EXPECT_GT(r.text->alpha, 0.8f);
  EXPECT_LT(r.text->alpha, 1.0f);
  EXPECT_FALSE(r.close->interactable);
  // The samples add up to 1.05 s, past the end of the fade, and only now may the window be closed.
  r.t.seconds(0.15);
  EXPECT_EQ(r.text->alpha, 1.0f);
  EXPECT_EQ(r.close->alpha, 1.0f);
  EXPECT_TRUE(r.close->interactable);

  r.tween->Close();
  r.t.frames(2);
  EXPECT_FALSE(r.close->interactable);
  EXPECT_TRUE(r.tween->closing());
  r.t.seconds(0.3);
  // Closing, the letters fade with the card rather than leaving empty frames behind.
  EXPECT_LT(r.card->alpha, 0.8f);
  EXPECT_GT(r.card->alpha, 0.5f);
  EXPECT_EQ(r.text->alpha, r.card->alpha);
  EXPECT_TRUE(r.window->activeSelf());
  // 1.05 s after the close began the fade is over. The scale is left at 0, ready for the next
  // opening.
  r.t.seconds(0.75);
  EXPECT_FALSE(r.window->activeSelf());
  EXPECT_EQ(r.box->localScale.x, 0.0f);

  r.window->setActive(true);  // shown again: the animation starts over
  r.t.frames(1);
  EXPECT_FALSE(r.tween->closing());
  EXPECT_LT(r.card->alpha, 0.1f);
  EXPECT_LT(r.box->localScale.x, 0.1f);
  r.t.seconds(1.05);
  EXPECT_TRUE(r.close->interactable);
}

}  // namespace
}  // namespace hx
