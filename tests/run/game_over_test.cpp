#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "run/run_rig.hpp"

namespace hx {
namespace {

using test::RunRig;

TEST(GameOver, PanelOffersThePriceAndLeavesByIndex) {
  struct Case {
    const char* button;
    int scene;
  } const cases[] = {{"RestartButton", 1}, {"OverMenuButton", 0}};
  for (const Case& c : cases) {
    RunRig r;
    r.open();
    r.coin(2);
    r.step();
    r.lose();
    ASSERT_TRUE(r.object("GameOverPanel").activeSelf());
    EXPECT_EQ(r.widget<Label>("ResumePriceLabel").text, "10");
    r.button(c.button).click();
    EXPECT_EQ(r.t.prefs.getInt(keys::Coins), 2) << c.button;
    r.t.frames(1);
    EXPECT_EQ(r.scene().index(), c.scene) << c.button;
    EXPECT_EQ(r.t.prefs.getInt(keys::Coins), 2) << c.button;
  }
}

TEST(GameOver, ResumeCostsThePriceAndDoublesIt) {
  RunRig r;
  r.t.prefs.setInt(keys::crystal, 50);
  r.open();
  r.gameOver().crystal = 20;
  r.lose();
  r.button("ResumeButton").click();
  EXPECT_EQ(r.t.prefs.getInt(keys::crystal), 30);
  EXPECT_EQ(r.gameOver().crystal, 40);
  EXPECT_FALSE(r.object("GameOverPanel").activeSelf());

  r.lose();  // the one-hit shield first
  r.lose();
  ASSERT_TRUE(r.object("GameOverPanel").activeSelf());
  EXPECT_EQ(r.widget<Label>("ResumePriceLabel").text, "40");
  r.button("ResumeButton").click();
  EXPECT_EQ(r.t.prefs.getInt(keys::crystal), 30) << "refused";
  EXPECT_TRUE(r.object("GameOverPanel").activeSelf());
  EXPECT_EQ(r.gameOver().crystal, 40);
  EXPECT_FALSE(r.alive());
}

TEST(GameOver, PriceZeroMakesEveryResumeFree) {
  RunRig r;
  r.open();
  r.gameOver().crystal = 0;
  for (int i = 0; i < 3; ++i) {
    r.lose();
    if (i > 0) r.lose();  // past the shield of the last resume
    ASSERT_TRUE(r.object("GameOverPanel").activeSelf()) << i;
    r.button("ResumeButton").click();
    EXPECT_FALSE(r.object("GameOverPanel").activeSelf()) << i;
    EXPECT_TRUE(r.alive());
  }
  EXPECT_EQ(r.gameOver().crystal, 0);
  EXPECT_EQ(r.t.prefs.getInt(keys::crystal), 0);
}

float heroDegrees(RunRig& r) {
  const Vec2 p = r.body().worldPosition();
  return std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
}

TEST(GameOver, AResumedHeroTurnsScoresCollectsIsShieldedAndCanLoseAgain) {
  RunRig r;
  r.t.prefs.setInt(keys::crystal, 10);
  r.open();
  GameObject& firstRing = r.touch("Record");
  r.coin(2);
  r.step();
  firstRing.destroy();
  GameObject& killer = r.wall();
  const ObjectRef killerRef = killer;
  r.step();
  r.seconds(1.1);
  ASSERT_FALSE(r.alive());
  EXPECT_EQ(r.body().get<Sprite>()->color.a, 0.0f);
  EXPECT_FALSE(r.body().get<Collider>()->enabled());

  r.button("ResumeButton").click();
  EXPECT_EQ(r.body().get<Sprite>()->color, (Color{255.0f, 255.0f, 255.0f, 255.0f}));
  EXPECT_TRUE(r.body().get<Collider>()->enabled());
  EXPECT_TRUE(r.alive());
  EXPECT_TRUE(r.object("Shield").activeSelf()) << "up before the next step";
  EXPECT_FALSE(r.object("DeathEffect").activeSelf());
  EXPECT_TRUE(r.object("Spawner").activeSelf());
  EXPECT_TRUE(r.object("PauseButton").activeSelf());
  r.object("Spawner").setActive(false);  // the test places its own rings
  r.step();
  EXPECT_FALSE(killerRef) << "the hero comes back inside the piece that stopped it; the shield takes it";
  EXPECT_TRUE(r.alive());
  EXPECT_FALSE(r.object("Shield").activeSelf());

  const float before = heroDegrees(r);
  r.button("LeftButton").press();
  r.t.frames(10);
  r.button("LeftButton").release();
  EXPECT_NEAR(heroDegrees(r) - before, 34.0f, 0.1f);

  r.touch("Record");
  r.coin(1);
  r.step();
  EXPECT_EQ(r.score().record, 2.0f) << "the run's score is kept";
  EXPECT_EQ(r.money().moneyGame, 3) << "and its coins";
  EXPECT_EQ(r.widget<Label>("ScoreLabel").text, "2 / 2");

  r.lose();
  EXPECT_FALSE(r.alive());
  EXPECT_TRUE(r.object("GameOverPanel").activeSelf());
  EXPECT_TRUE(r.object("DeathEffect").activeSelf());
  EXPECT_FALSE(r.object("PauseButton").activeSelf());
}

// Left in slow time, the run must not hand its scale of 0.5 to the start-up scene and the menu.
TEST(GameOver, LeavingDuringSlowTimeRestoresTheTimeScale) {
  for (const char* button : {"RestartButton", "OverMenuButton"}) {
    RunRig r;
    r.open();
    r.powerUp(2);
    r.step();
    ASSERT_FLOAT_EQ(r.timeScale(), 0.5f);
    r.lose();
    ASSERT_TRUE(r.object("GameOverPanel").activeSelf());
    r.button(button).click();
    EXPECT_FLOAT_EQ(r.timeScale(), 1.0f) << button;
    r.t.frames(2);
    EXPECT_FLOAT_EQ(r.timeScale(), 1.0f) << button;
  }
}

TEST(GameOver, TurnKeysAreSilentOnceTheRunIsLost) {
  RunRig r;
  r.open();
  r.button("LeftButton").press();
  r.button("LeftButton").release();
  ASSERT_EQ(r.controller().haha->timesStarted(), 1) << "in play, a press starts the sound";
  r.lose();
  ASSERT_TRUE(r.object("GameOverPanel").activeSelf());
  const int before = r.controller().haha->timesStarted();
  r.button("LeftButton").press();
  r.button("RightButton").press();
  EXPECT_EQ(r.controller().haha->timesStarted(), before);
}

// A level stage killed after its first star leaves "gs" at 1 or 2; a survival run must still
// end in its game-over panel, not in a stage win nobody can leave.
TEST(GameOver, ALeftoverStarCountDoesNotWinTheSurvivalRun) {
  for (const int stale : {1, 2, 3}) {
    RunRig r;
    r.t.prefs.setInt(keys::gs, stale);
    r.open();
    EXPECT_EQ(r.t.prefs.getInt(keys::gs), 0) << stale;
    r.lose();
    EXPECT_TRUE(r.object("GameOverPanel").activeSelf()) << stale;
  }
}

// A long-time player's bank near the top of the stored range: a run's coins fill it up to
// the top instead of wrapping it to a large debt.
TEST(GameOver, BankingOnAHugeBankSaturates) {
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  for (const std::int32_t bank : {kTop - 2, kTop}) {
    RunRig r;
    r.t.prefs.setInt(keys::Coins, bank);
    r.open();
    r.coin(4);
    r.step();
    r.lose();
    r.button("OverMenuButton").click();
    EXPECT_EQ(r.t.prefs.getInt(keys::Coins), kTop) << bank;
  }
}

// The panel accounts for the run: score and best (and a new best right there), the coins
// going to the bank, the resume crystals against the price, and a resume that cannot pay is
// plainly unusable.
TEST(GameOver, PanelShowsTheRunAndWhetherAResumeIsCovered) {
  struct Case {
    int crystals;
    float best;
    bool usable;
    const char* crystalsLine;
    const char* bestLine;
    bool newBest;
  } const cases[] = {
      {3, 1.0f, false, "REVIVE TOKENS: 3 / 10", "BEST 2", true},
      {10, 5.0f, true, "REVIVE TOKENS: 10 / 10", "BEST 5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crystals);
    RunRig r;
    r.t.prefs.setInt(keys::crystal, c.crystals);
    r.t.prefs.setFloat(keys::Record, c.best);
    r.open();
    GameObject& first = r.touch("Record");
    r.step();
    first.destroy();
    GameObject& second = r.touch("Record");
    r.coin(4);
    r.coin(1);
    r.step();
    second.destroy();
    r.lose();
    ASSERT_TRUE(r.object("GameOverPanel").activeSelf());
    EXPECT_EQ(r.object("GameOverNewBest").activeSelf(), c.newBest);
    EXPECT_EQ(r.widget<Label>("GameOverScore").text, "SCORE 2");
    EXPECT_EQ(r.widget<Label>("GameOverBest").text, c.bestLine);
    EXPECT_EQ(r.widget<Label>("GameOverCoins").text, "+5 TO THE BANK");
    EXPECT_EQ(r.widget<Label>("ResumeCrystals").text, c.crystalsLine);
    EXPECT_EQ(r.button("ResumeButton").interactable, c.usable);
  }
}

}  // namespace
}  // namespace hx
