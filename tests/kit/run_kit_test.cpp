// A run variant takes one definition: a throw-away two-hero run on another ring group.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "run/hero_controller.hpp"
#include "run/ring_spawner.hpp"
#include "run/shrinking_ring.hpp"
#include "run/survival_score.hpp"
#include "scenes/run/run_scene.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

RunDefinition twoHeroesOnGroupThree() {
  RunDefinition d;
  HeroPlace top;
  top.name = "Hero2";
  top.start = {0.0f, kOrbitRadius};
  top.left = {"LeftButton2", Icon::Left, {-290.0f, 420.0f}, palette::lime, {}};
  top.right = {"RightButton2", Icon::Right, {290.0f, 420.0f}, palette::orange, {}};
  d.heroes.push_back(top);
  d.openGroups = {false, false, true, false, false};
  d.spawnRate = 4.0f;
  return d;
}

TEST(RunKit, TwoHeroesOnAnotherRingGroupFromOneDefinition) {
  test::TestEngine t;
  RunParts built;
  const RunDefinition def = twoHeroesOnGroupThree();
  t.open([&](Scene& s) { built = buildRunScene(s, def); }, "TwoHeroes");
  Scene& s = t->activeScene();
  ASSERT_EQ(built.heroes.size(), 2u);

  // Four hold buttons, each pair turning only its own hero.
  for (const char* name : {"LeftButton", "RightButton", "LeftButton2", "RightButton2"})
    ASSERT_NE(s.find(name), nullptr) << name;
  const Vec2 bottom = built.heroes[0].root->worldPosition();
  const Vec2 top = built.heroes[1].root->worldPosition();
  s.find("LeftButton2")->get<Button>()->press();
  t.frames(20);
  s.find("LeftButton2")->get<Button>()->release();
  EXPECT_NEAR(built.heroes[0].root->worldPosition().x, bottom.x, 1e-4f);
  EXPECT_GT(std::abs(built.heroes[1].root->worldPosition().x - top.x), 0.1f);

  // Only group 3 spawns until the 20 s mark opens group 2.
  std::set<std::string> seen;
  for (int f = 0; f < 60 * 10; ++f) {
    t->frame(1.0f / 60.0f);
    for (Hexagon* h : s.findComponents<Hexagon>()) seen.insert(h->object().name());
  }
  ASSERT_FALSE(seen.empty());
  for (const std::string& ring : seen) {
    const int n = std::stoi(ring.substr(4));
    EXPECT_EQ(Spawner::groupOf(n), 3) << ring;
  }
}

// Hooks replace one piece each: here the score, with stars as a level stage keeps them.
TEST(RunKit, CustomScoreHookReplacesTheBestScore) {
  test::TestEngine t;
  RunDefinition d;
  d.controller = RunDefinition::Controller::Level;
  d.stage = 4;
  d.stars = {1, 2, 3};
  d.score = RunDefinition::Score::Custom;
  int scored = 0;
  d.scorePiece = [&scored](Scene&, RunParts& run, RunHero& hero) {
    ++scored;
    EXPECT_EQ(run.def->stars[2], 3);
    EXPECT_NE(hero.body, nullptr);
  };
  RunParts built;
  t.open([&](Scene& s) { built = buildRunScene(s, d); });
  EXPECT_EQ(scored, 1);
  EXPECT_EQ(built.heroes[0].controller->curentLVL, 4);
  EXPECT_FALSE(built.heroes[0].controller->keepHero);
  EXPECT_EQ(t->activeScene().findComponent<RecordPlayer>(), nullptr);
}

}  // namespace
}  // namespace hx
