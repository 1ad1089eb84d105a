/*
 * Runs the gate components in small scenes on seeded engines. The roller tests go through roll(),
 * which stores which worlds are open, lets the roller act for two frames and reports which of its
 * two gates became active. The last test calls the trigger of a gate directly and reads the
 * preference it leaves behind.
 */
#include <gtest/gtest.h>

#include "levels/gates.hpp"
#include "levels/levels_fixture.hpp"

namespace hx {
namespace {

using test::LevelsRig;

struct Offer {
  bool first = false;
  bool second = false;
};

template <class Roller>
Offer roll(std::uint64_t seed, int firstOpen = 0, int secondOpen = 0, int* picked = nullptr) {
  // The seed makes a run repeatable, so a pick learned from one call can be used to set up the
  // next.
  LevelsRig r(seed);
  Roller* roller = nullptr;
  r.open([&](Scene& s) {
    roller = &s.create("Roller").add<Roller>();
    r.prefs().setInt(keys::NumberGameLevel(roller->firstWorld()), firstOpen);
    r.prefs().setInt(keys::NumberGameLevel(roller->firstWorld() + 1), secondOpen);
    roller->levelgameRandom = r.hidden(s, "Gate1");
    roller->level2gameRandom = r.hidden(s, "Gate2");
  });
  r.t.frames(2);
  // The pick is reported even when no gate is shown; the tests use 1 for the first gate and 2 for
  // the second.
  if (picked) *picked = roller->ZYRandom;
  return {r.scene().find("Gate1")->activeSelf(), r.scene().find("Gate2")->activeSelf()};
}

TEST(GateRollers, TheSurvivalRollerOffersAGateInAboutOneRunOfFour) {
  int offered = 0, firsts = 0;
  constexpr int kRuns = 2000;
  for (std::uint64_t seed = 1; seed <= kRuns; ++seed) {
    const Offer o = roll<RandomLevelGame>(seed);
    ASSERT_FALSE(o.first && o.second) << "at most one gate a run";
    offered += (o.first || o.second) ? 1 : 0;
    firsts += o.first ? 1 : 0;
  }
  // Over 2000 seeds this accepts roughly 430 to 570 offers, and the share of first gates is then
  // taken among those offers alone.
  EXPECT_NEAR(offered / double(kRuns), 0.25, 0.035);
  EXPECT_NEAR(firsts / double(offered), 0.5, 0.08);
}

TEST(GateRollers, StageRollersAlwaysOfferUnlessThePickedWorldIsOpen) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    int picked = 0;
    // Both worlds are closed here, so the gate shown must match the pick. The same seed then
    // repeats that pick in another roller type with just that world open.
    const Offer fresh = roll<RandomLevel2Game>(seed, 0, 0, &picked);
    EXPECT_EQ(fresh.first, picked == 1);
    EXPECT_EQ(fresh.second, picked == 2);
    // The picked world open: no gate, though the other world is closed.
    const Offer blocked = picked == 1 ? roll<RandomLevel3Game>(seed, 1, 0) : roll<RandomLevel4Game>(seed, 0, 1);
    EXPECT_FALSE(blocked.first || blocked.second) << "seed " << seed;
  }
}

TEST(Gates, OnlyTheHeroOpensTheWorldAndTakesTheGate) {
  LevelsRig r;
  GameObject* gate = nullptr;
  r.open([&](Scene& s) { gate = &s.create("Gate"); gate->add<UpLevel5Game>(); });
  GameObject& ring = r.scene().create("Wall");
  ring.setTag("Dead");
  // A wall must leave the key absent, not merely zero, before the hero's touch writes 1.
  gate->get<UpLevel5Game>()->onTrigger(ring);
  EXPECT_FALSE(r.prefs().hasKey(keys::NumberGameLevel(5)));
  GameObject& hero = r.scene().create("Hero");
  hero.setTag("Player");
  gate->get<UpLevel5Game>()->onTrigger(hero);
  EXPECT_EQ(r.prefs().getInt(keys::NumberGameLevel(5)), 1);
  EXPECT_TRUE(gate->destroyed());
}

}  // namespace
}  // namespace hx
