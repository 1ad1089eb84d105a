// Every button that pays or grants, pressed as a player can press it: several fingers and mouse
// clicks in one frame, and again in frames with no fixed step between, from the first frame its
// screen or panel shows. Each pays and grants exactly once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/keys.hpp"
#include "scenes/levels/level_names.hpp"
#include "scenes/rewards/reward_names.hpp"
#include "scenes/shop/shop_names.hpp"
#include "support/game_rig.hpp"

namespace hx {
namespace {

using Deltas = std::vector<std::pair<std::string, int>>;

struct Row {
  const char* what;
  std::string scene;
  Deltas store;  // ints written before the scene opens
  std::string button;
  Deltas once;  // what one press changes, key by key
  // Shows the button first (opens its panel, loses the run); none: pressed in the scene's first frame.
  std::function<void(test::GameRig&)> before;
};

void openPanel(test::GameRig& r, const char* opener, double wait) {
  r.frame(1.0f / 60.0f);
  r.tap(opener);
  r.seconds(wait);
}

std::vector<Row> rows() {
  const auto temporaryShop = [](test::GameRig& r) { openPanel(r, names::kShopCharacter, 0.6); };
  const auto energyShop = [](test::GameRig& r) { openPanel(r, "EnergyShopButton", 1.2); };
  const auto pause = [](test::GameRig& r) { openPanel(r, "PauseButton", 0.0); };
  const auto dungeonTrack = [](test::GameRig& r) { openPanel(r, "Dungeon Track", 0.5); };
  // The streak window opens over the calendar; it closes once it has faded in.
  const auto calendar = [](test::GameRig& r) {
    r.seconds(1.2);
    r.tap(rewardnames::kStreakClose);
    r.seconds(1.2);
  };
  const auto lost = [](test::GameRig& r) {
    r.scene().find("Spawner")->setActive(false);
    r.wallAt("HeroBody");
    r.seconds(1.2);
  };
  const auto bothDown = [](test::GameRig& r) {
    r.scene().find("Spawner")->setActive(false);
    for (const char* hero : {"Hero1", "Hero1", "Hero2", "Hero2"}) r.wallAt(hero);  // shields first
    r.seconds(1.2);
  };
  return {
      {"upgrade at its stored price, up to the last level", "Shop", {{"coin", 361000}, {"lvlarm", 19}, {"MaxArmor", 19}},
       names::kBuyArmorLevel, {{"coin", -180500}, {"lvlarm", 1}, {"MaxArmor", 1}}, {}},
      {"hero bought at its stored price", "Heroes", {{"almaz", 1400}, {"2lvlhero", 1}}, names::heroBuy(2),
       {{"almaz", -500}, {"2lvlhero", 1}}, {}},
      {"hero level-up at its stored price", "Heroes", {{"almaz", 2000}, {"2lvlhero", 2}}, names::heroBuy(2),
       {{"almaz", -1000}, {"2lvlhero", 1}}, {}},
      {"temporary shop charge", "Shop", {{"coin", 399}}, names::kBuyTimeCharge, {{"coin", -200}, {"tim", 1}},
       temporaryShop},
      {"temporary shop key", "Shop", {{"almaz", 59}}, names::kBuyKey, {{"almaz", -30}, {"key", 1}}, temporaryShop},
      {"energy for coins, up to 60", "Menu", {{"tut", 2}, {"energy", 50}, {"coin", 1000}, {"maxenergy", 100}}, "BuyEnergyCoins",
       {{"coin", -100}, {"energy", 10}}, energyShop},
      {"energy for a video", "Menu", {{"tut", 2}, {"energy", 30}, {"maxenergy", 100}}, "BuyEnergyVideo", {{"energy", 10}}, energyShop},
      {"coins for a video", "Menu", {{"tut", 2}, {"coin", 0}}, "VideoCoins", {{"coin", 100}}, energyShop},
      {"stage start for energy", "Levels", {{"energy", 10}, {"maxenergy", 100}}, levels::names::stage(false, 1), {{"energy", -5}}, {}},
      {"dungeon start for a key", "Levels", {{"key", 2}}, levels::names::stage(true, 1), {{"key", -1}},
       dungeonTrack},
      {"retry", "Level 1", {{"energy", 10}, {"maxenergy", 100}}, "PauseRetryButton", {{"energy", -5}}, pause},
      {"next stage", "Level 1", {{"energy", 10}, {"maxenergy", 100}, {"lvlnext", 1}}, "PauseNextButton", {{"energy", -5}}, pause},
      {"achievement claim", "Missions", {{"coin", 5000}}, rewardnames::missionClaim(1), {{"coin", 500}, {"go1", 3}}, {}},
      {"timed claim", "Missions", {{"st", 5}, {"coin", 0}}, rewardnames::timedClaim(3), {{"coin", 300}, {"goo3", 3}}, {}},
      {"timed mission video", "Missions", {}, std::string(rewardnames::kTimedVideo), {{"adsX", 1}}, {}},
      {"streak claim", "Rewards", {}, std::string(rewardnames::kDailyClaim), {{"Coins", 50}, {"currentStreak", 1}},
       [](test::GameRig& r) { openPanel(r, rewardnames::kDailyStreak.data(), 1.2); }},
      {"calendar day", "Rewards", {{"day", 1}}, rewardnames::day(1), {{"coin", 100}, {"day", 1}}, calendar},
      {"a calendar day not yet due", "Rewards", {{"day", 1}}, rewardnames::day(5),
       {{"coin", 0}, {"almaz", 0}, {"key", 0}, {"day", 0}}, calendar},
      {"wheel timer", "Wheel", {{"adsnr", 3}}, std::string(rewardnames::kWheelTimer), {{"spin", 1}, {"adsnr", 5}}, {}},
      {"wheel spin", "Wheel", {{"spin", 2}}, std::string(rewardnames::kWheelSpin), {{"spin", -1}}, {}},
      {"wheel spin for a video", "Wheel", {{"adsnr", 8}}, std::string(rewardnames::kWheelAdSpin),
       {{"adsnr", -1}, {"spin", 1}}, {}},
      {"world collect", "Levels", {{"NumberLevel2", 1}, {"NumberGameLevel2", 1}}, levels::names::of("World 2", "Collect"),
       {{"Coins", 200}, {"crystal", 1}}, {}},
      {"resume after a lost run", "Survival", {{"crystal", 100}}, "ResumeButton", {{"crystal", -10}}, lost},
      {"revive after both heroes fell", "TwoPlayers", {{"crystal", 100}}, "ResumeButton", {{"crystal", -10}},
       bothDown},
  };
}

enum class Way { Pointers, ConfirmKey };

// Opens the row's screen, shows its button and presses it `way`; returns what changed per key.
Deltas play(const Row& row, Way way) {
  test::GameRig r;
  for (const auto& [key, value] : row.store) r.prefs.setInt(key, value);
  r.open(row.scene);
  if (row.before) row.before(r);
  Button* b = r.button(row.button);
  if (!b) {
    ADD_FAILURE() << "no button " << row.button;
    return {};
  }
  const ObjectRef target = b->object();
  Deltas before;
  for (const auto& [key, delta] : row.once) before.emplace_back(key, r.prefs.getInt(key));
  if (way == Way::Pointers) {
    // Frame after frame with no fixed step: the first press pays, the rest find it paid.
    for (int i = 0; i < 3; ++i) {
      r.pressFourTimes(target);
      r.frame();
    }
  } else {
    EXPECT_TRUE(r.focus(target)) << "the keyboard reaches " << row.button;
    // Again while the button keeps the focus: one that turns unusable hands it to the first
    // button in reading order, whose own press is not this row's to count.
    for (int i = 0; i < 2; ++i) {
      const Button* held = target.get<Button>();
      if (i > 0 && !(held && held->focused)) break;
      r.confirmTwice();
      r.frame();
    }
  }
  Deltas changed;
  for (const auto& [key, was] : before) changed.emplace_back(key, r.prefs.getInt(key) - was);
  return changed;
}

TEST(PayingButtons, EveryPressPaysOnceThroughFingersMouseAndKeys) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(play(row, Way::Pointers), row.once) << "fingers and mouse";
    // The calendar's later day is not reachable by the keyboard at all, which is the point.
    if (row.once.front().second != 0) {
      EXPECT_EQ(play(row, Way::ConfirmKey), row.once) << "confirm key";
    }
  }
}

}  // namespace
}  // namespace hx
