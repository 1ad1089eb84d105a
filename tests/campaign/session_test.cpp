/*
 * Plays whole sessions through the registered scenes by tapping buttons by name, then reads the
 * outcome from prefs, the active scene and the panels that show. Session owns one TestEngine: open
 * and tap run two frames each, and until runs frames up to a panel, a scene change or a time
 * limit. Levels are won by the autopilot, or ended directly by writing the value that ends them.
 * Prefs carry energy, stars and progress from scene to scene, so the steps inside a test depend on
 * their order.
 */
#include <gtest/gtest.h>

#include "app/autopilot.hpp"
#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "levels/gates.hpp"
#include "levels/level_scores.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// A player's session on an in-memory engine: taps by button name, as scripted input does.
struct Session {
  test::TestEngine t;
  explicit Session(std::uint64_t seed = 1) : t(seed) {
    registerScenes(*t);
    // A start costs 5, so 20 pays for exactly four. The first test spends them as 15, 10, 5 and 0,
    // and then expects a refusal.
    t.prefs.setInt(keys::energy, 20);
    t.prefs.setInt(keys::maxenergy, 100);
  }
  Prefs& prefs() { return t.prefs; }
  Scene& scene() { return t->activeScene(); }
  void open(const std::string& name) {
    t->openScene(t->sceneIndex(name));
    t.frames(2);
  }
  // Null when the object is missing or has no Button. Hidden objects are found too, so a result
  // does not mean that the player can press it.
  Button* button(const std::string& name) {
    GameObject* o = scene().find(name);
    return o ? o->get<Button>() : nullptr;
  }
  // Taps a button and lets the frame (and any scene load) go by.
  void tap(const std::string& name) {
    // A failed ASSERT returns from tap alone and the test carries on, so callers check the scene
    // or panel they expect next.
    Button* b = button(name);
    ASSERT_NE(b, nullptr) << name << " in " << scene().name();
    ASSERT_TRUE(b->interactable && b->live()) << name << " in " << scene().name();
    b->click();
    t.frames(2);
  }
  // Asks for activity in the whole hierarchy: an object that is on inside a hidden panel counts as
  // not shown.
  bool shown(const std::string& name) {
    GameObject* o = scene().find(name);
    return o && o->activeInHierarchy();
  }
  // The pilot lives in the persistent scene, so loading another scene does not remove it; it
  // steers until it is switched off here. Switching off with no pilot present does nothing.
  void pilot(bool on) {
    if (on) {
      t->persistentScene().create("Autopilot").add<Autopilot>();
    } else if (GameObject* p = t->persistentScene().find("Autopilot")) {
      p->destroy();
      t.frames(1);
    }
  }
  // Frames until `name` shows or the scene changes; false after `seconds` of game time.
  bool until(const std::string& name, double seconds = 200.0) {
    const double end = t->time().gameTime() + seconds;
    const int at = scene().index();
    while (t->time().gameTime() < end) {
      t.frames(1);
      // True has two meanings, panel shown or scene changed, so a caller that needs one of them
      // must check which. Scenes are compared by index, so a reload of the same scene is not
      // noticed as a change.
      if (scene().index() != at || shown(name)) return true;
    }
    return false;
  }
};

TEST(LevelSession, MapStageWinNextPauseRetryGameOverAndBackToTheMap) {
  Session p;
  p.open("Menu");
  p.tap("LevelsButton");
  ASSERT_EQ(p.scene().name(), "Levels");
  p.tap("Stage 1");
  ASSERT_EQ(p.scene().name(), "Level 1");
  EXPECT_EQ(p.prefs().getInt(keys::energy), 15);

  p.pilot(true);
  ASSERT_TRUE(p.until("WinPanel"));
  p.pilot(false);
  EXPECT_EQ(p.prefs().getInt(keys::gs), 3);
  EXPECT_EQ(p.prefs().getInt(keys::lvlnext), 1);
  EXPECT_EQ(p.prefs().getInt(keys::curentLVL(1)), 3);
  EXPECT_EQ(p.prefs().getInt(keys::st), 1);
  // The roll makes the amount vary, so it is kept here and compared again after the lost stage,
  // which must pay nothing.
  const int coins = p.prefs().getInt(keys::coin);
  EXPECT_GE(coins, 1 + 1) << "1 x 1 plus the roll";
  EXPECT_TRUE(p.shown("WinStar3"));

  p.tap("WinNextButton");
  ASSERT_EQ(p.scene().name(), "Level 2");
  EXPECT_EQ(p.prefs().getInt(keys::energy), 10);
  EXPECT_EQ(p.prefs().getInt(keys::gs), 0);
  p.tap("PauseButton");
  EXPECT_TRUE(p.shown("PausePanel"));
  // Frames still run at scale 0, which is why the panel can open and its buttons answer. Retry has
  // to put the scale back to 1, or the reloaded level would stand still.
  EXPECT_EQ(p.t->time().timeScale(), 0.0f);
  p.tap("PauseRetryButton");
  ASSERT_EQ(p.scene().name(), "Level 2");
  EXPECT_EQ(p.prefs().getInt(keys::energy), 5);
  EXPECT_EQ(p.t->time().timeScale(), 1.0f);

  // Left alone the hero meets the first wall with no star: the stage is lost.
  ASSERT_TRUE(p.until("GameOverPanel", 60.0));
  EXPECT_EQ(p.prefs().getInt(keys::gs), 0);
  p.tap("GameOverMapButton");
  ASSERT_EQ(p.scene().name(), "Levels");
  EXPECT_EQ(p.prefs().getInt(keys::lvlnext), 1);
  // hasKey tells a record that was never written from one stored as 0: a loss must not create the
  // key at all.
  EXPECT_FALSE(p.prefs().hasKey(keys::curentLVL(2)));
  EXPECT_EQ(p.prefs().getInt(keys::energy), 5);
  EXPECT_EQ(p.prefs().getInt(keys::coin), coins);
  // The map opens one stage more than lvlnext: with 1, stages 1 and 2 can be pressed and stage 3
  // cannot.
  EXPECT_TRUE(p.button("Stage 2")->interactable);
  EXPECT_FALSE(p.button("Stage 3")->interactable);
  EXPECT_TRUE(p.shown("Stage 1Star3"));

  // 5 energy is one more start; then the map says why not.
  p.tap("Stage 2");
  ASSERT_EQ(p.scene().name(), "Level 2");
  p.tap("PauseButton");
  p.tap("PauseRetryButton");
  EXPECT_TRUE(p.shown("NoEnergyPanel"));
  EXPECT_EQ(p.scene().name(), "Level 2");
  p.tap("PauseMenuButton");
  p.open("Levels");
  p.tap("Stage 1");
  EXPECT_EQ(p.scene().name(), "Levels");
  EXPECT_TRUE(p.shown("NoEnergyPanel"));
}

TEST(LevelSession, AGateInASurvivalRunOpensABonusLevelThatIsWonAndCollectedOnce) {
  // A seed whose survival run offers a gate.
  std::uint64_t seed = 1;
  int world = 0;
  // The increment also runs after the pass that finds a gate, so seed ends one past the hit. A
  // gate found with seed 4 leaves seed at 5, and the session below is built with 4. It must open
  // the same scene as the probe did to get the same roll.
  for (; seed < 200 && world == 0; ++seed) {
    Session probe(seed);
    probe.open("Survival");
    const auto* roller = probe.scene().findComponent<RandomLevelGame>();
    if (roller && roller->ZRandom == 1) world = roller->ZYRandom;
  }
  ASSERT_NE(world, 0);
  Session p(seed - 1);
  p.open("Survival");
  // Turn the hero half round the orbit, onto the gate across from its start.
  GameObject* gate = p.scene().find("Gate" + std::to_string(world));
  ASSERT_NE(gate, nullptr);
  ASSERT_TRUE(gate->activeSelf());
  GameObject* hero = p.scene().find("Hero");
  ASSERT_NE(hero, nullptr);
  hero->rotateAround({0.0f, 0.0f}, 180.0f);
  p.t.frames(3);
  EXPECT_EQ(p.prefs().getInt(keys::NumberGameLevel(world)), 1);

  const std::string w = "World " + std::to_string(world);
  p.open("Levels");
  EXPECT_TRUE(p.shown(w + " Open"));
  EXPECT_FALSE(p.shown(w + " Collect"));
  p.tap(w + " Enter");
  // Bonus scenes sit at index world + 2, so world 1 is scene 3.
  ASSERT_EQ(p.scene().index(), world + 2);
  p.pilot(true);
  ASSERT_TRUE(p.until("WinPanel"));
  p.pilot(false);
  EXPECT_EQ(p.scene().index(), world + 2) << "won: the panel shows on the level";
  EXPECT_EQ(p.prefs().getInt(keys::NumberLevel(world)), 1);

  p.tap("WinMapButton");
  ASSERT_EQ(p.scene().name(), "Levels");
  ASSERT_TRUE(p.shown(w + " Collect"));
  const int coinsBefore = p.prefs().getInt(keys::coin);
  p.tap(w + " Collect");
  const int paid = world == 1 ? 100 : 200;
  // Coins and coin are separate keys. The reward goes to Coins, and coin must stay as it was.
  // World 1 pays 100 and no crystal; the other worlds pay 200 and one crystal.
  EXPECT_EQ(p.prefs().getInt(keys::Coins), paid);
  EXPECT_EQ(p.prefs().getInt(keys::crystal), world == 1 ? 0 : 1);
  EXPECT_EQ(p.prefs().getInt(keys::coin), coinsBefore);
  EXPECT_FALSE(p.shown(w + " Collect"));
  // The button still exists after paying but is not live. tap would fail on it, so its state is
  // read directly.
  ASSERT_NE(p.button(w + " Collect"), nullptr);
  EXPECT_FALSE(p.button(w + " Collect")->live()) << "a second tap cannot pay again";
  EXPECT_EQ(p.prefs().getInt(keys::NumberGameLevel(world)), 0);
}

// Slow time still running when a level ends: whichever way the player leaves, the next scene runs
// at full speed (the start-up wait lasts its 6 s, energy refills at its rate).
TEST(LevelSession, EveryWayOutOfASlowedLevelLeavesTheNextSceneAtFullSpeed) {
  // Lost waits for a wall, Won writes the third star of a stage, and Target lifts a bonus level's
  // score to its goal.
  enum class End { Lost, Won, Target };
  struct Case {
    const char* level;
    End end;
    const char* button;
    const char* next;
  } const cases[] = {
      {"Level 1", End::Lost, "GameOverMenuButton", "Loading"},
      {"Level 1", End::Lost, "GameOverMapButton", "Levels"},
      {"Level 1", End::Lost, "GameOverRestartButton", "Level 1"},
      {"Level 1", End::Won, "WinMapButton", "Levels"},
      {"Bonus2", End::Lost, "GameOverMenuButton", "Loading"},
      {"Bonus2", End::Target, "WinMenuButton", "Loading"},
      {"Bonus2", End::Target, "WinMapButton", "Levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.button);
    Session p;
    // One charge for the slow-time skill, with MaxTime set high so that the slowdown outlasts the
    // wait for a wall of up to 60 s.
    p.prefs().setInt(keys::tim, 1);
    p.prefs().setInt(keys::MaxTime, 600);
    p.open(c.level);
    p.tap("SkillTime");
    ASSERT_EQ(p.t->time().timeScale(), 0.5f);
    switch (c.end) {
      case End::Lost: ASSERT_TRUE(p.until("GameOverPanel", 60.0)); break;
      case End::Won:
        p.prefs().setInt(keys::gs, 3);  // the third star
        ASSERT_TRUE(p.until("WinPanel", 5.0));
        break;
      case End::Target: {
        auto* score = p.scene().findComponent<BonusRecord>();
        ASSERT_NE(score, nullptr);
        // Reaching norecord ends a bonus level with its win panel, with no need to play up to the
        // score.
        score->record = score->norecord;
        ASSERT_TRUE(p.until("WinPanel", 1.0));
        break;
      }
    }
    // Proves that the slowdown is still on before leaving; otherwise the full-speed check below
    // could pass merely because it had run out.
    ASSERT_EQ(p.t->time().timeScale(), 0.5f) << "still slowed when the level ends";
    p.tap(c.button);
    ASSERT_EQ(p.scene().name(), c.next);
    EXPECT_EQ(p.t->time().timeScale(), 1.0f);
  }
}

// A stage left after its stars (or killed) leaves "gs" behind: a bonus level still plays, and a
// wall still loses it with the game-over panel, writing no stage's stars.
TEST(LevelSession, ABonusLevelAfterAStaleStarCountPlaysAndCanBeLost) {
  // 3 is the count that wins a stage, so it must not end the bonus level at once; 1 is a stage
  // left partway.
  for (const int stale : {1, 3}) {
    SCOPED_TRACE(stale);
    Session p;
    p.prefs().setInt(keys::gs, stale);
    p.open("Bonus2");
    p.t.frames(60);
    EXPECT_TRUE(p.shown("Hero"));
    EXPECT_TRUE(p.shown("PauseButton"));
    ASSERT_TRUE(p.until("GameOverPanel", 60.0));
    EXPECT_EQ(p.scene().name(), "Bonus2");
    EXPECT_TRUE(p.shown("GameOverMenuButton"));
    // Stages are numbered from 1, so a key numbered 0 could only come from a level that is not a
    // stage.
    EXPECT_FALSE(p.prefs().hasKey(keys::curentLVL(0)));
    EXPECT_EQ(p.prefs().getInt(keys::gs), 0);
  }
}

TEST(LevelSession, TamperedProgressGivesASaneMap) {
  struct Case {
    int lvlnext;
    int openStages;
  };
  // The open count is lvlnext + 1 held between 1 and 40: 5 gives 6, -7 gives 1 and 1000000000
  // gives 40.
  for (const Case c : {Case{-7, 1}, Case{1000000000, 40}, Case{5, 6}}) {
    Session p;
    p.prefs().setInt(keys::lvlnext, c.lvlnext);
    p.prefs().setInt(keys::lvlnext1, c.lvlnext);
    // Star counts outside 0 to 3 are held to that range on the map: 7 still lights the third star,
    // and -3 lights none.
    p.prefs().setInt(keys::curentLVL(3), 7);
    p.prefs().setInt(keys::curentLVL1(2), -3);
    p.prefs().setInt(keys::NumberGameLevel(3), 2);
    p.prefs().setInt(keys::NumberLevel(4), 9);
    p.open("Levels");
    int open = 0;
    // Goes one past the last stage, so a 41st open button would raise the count.
    for (int n = 1; n <= 41; ++n)
      if (Button* b = p.button("Stage " + std::to_string(n))) open += b->interactable ? 1 : 0;
    EXPECT_EQ(open, c.openStages) << c.lvlnext;
    EXPECT_EQ(p.button("Stage 41"), nullptr);
    EXPECT_EQ(p.button("Dungeon 13"), nullptr);
    EXPECT_TRUE(p.shown("Stage 3Star3"));
    EXPECT_FALSE(p.shown("Dungeon 2Star1"));
    EXPECT_FALSE(p.shown("World 3 Open")) << "only 1 opens a world";
    EXPECT_FALSE(p.shown("World 4 Collect"));
  }
}

}  // namespace
}  // namespace hx
