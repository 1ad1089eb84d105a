/*
 * Checks where rings put their pickups: how often a power-up appears, which coin shows and where,
 * when they hold back, and whether a hero on the orbit can reach them. Hand-made rings test the
 * two placers alone; the closing tests go through the real ring templates. A power-up is in place
 * as soon as its ring is instantiated, but a coin shows only once a frame has run, so the coin
 * tests step the engine before they look. Random results are counted over many rolls from a fixed
 * seed, which makes them repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/keys.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/contacts/contact_world.hpp"
#include "run/pickups.hpp"
#include "scenes/run/pickup_templates.hpp"
#include "scenes/run/ring_templates.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// A bare ring: the placer with three marker templates and two points.
Prefab bareRing() {
  // The lists are filled after the placer has been added, so its roll has to come later than this
  // function, yet before instantiate returns.
  return Prefab{"Ring", [](GameObject& root) {
                  auto& placer = root.add<SpawnerLittleRandom>();
                  for (const char* tag : {"Armor", "Little", "time"})
                    placer.skill.push_back(Prefab{tag, [tag](GameObject& o) { o.setTag(tag); }});
                  // The points are children of the ring, so a created pickup is found by looking
                  // under them. Their names, Point0 and Point1, are what the tests search for.
                  for (int i = 0; i < 2; ++i) {
                    GameObject& p = root.scene().create("Point" + std::to_string(i), &root);
                    p.localPosition = {0.5f * static_cast<float>(i), 1.0f};
                    placer.point.emplace_back(p);
                  }
                }};
}

// A pickup counts as a child of its point; a ring without that point counts as zero.
int pickupsOn(const GameObject& ring, const char* pointName) {
  const GameObject* p = ring.child(pointName);
  return p ? static_cast<int>(p->children().size()) : 0;
}

TEST(PickupPlacer, CreatesAPickupOnFifteenRingsIn99) {
  test::TestEngine t(7);
  Scene& s = t.open([](Scene&) {});
  const Prefab ring = bareRing();
  constexpr int kRolls = 20000;
  int created = 0;
  int perSkill[3] = {};
  int perPoint[2] = {};
  for (int i = 0; i < kRolls; ++i) {
    GameObject& r = s.instantiate(ring, {});
    for (int p = 0; p < 2; ++p) {
      const std::string name = "Point" + std::to_string(p);
      for (const GameObject* pickup : r.child(name)->children()) {
        ++created;
        ++perPoint[p];
        static constexpr const char* kTags[3] = {"Armor", "Little", "time"};
        for (int k = 0; k < 3; ++k)
          if (pickup->tag() == kTags[k]) ++perSkill[k];
        // A pickup sits exactly on its point, with no offset of its own.
        EXPECT_EQ(pickup->localPosition, (Vec2{0.0f, 0.0f}));
      }
    }
    r.destroy();
    if (i % 500 == 0) t.frames(1);
  }
  // 20000 rolls at 15 in 99 give about 3030 pickups with a deviation near 51, so the test accepts
  // roughly 203 either way.
  const double p = 15.0 / 99.0;
  const double mean = kRolls * p;
  const double sd = std::sqrt(kRolls * p * (1.0 - p));
  EXPECT_NEAR(created, mean, 4.0 * sd);
  // Given the number created, each kind has a chance of 1/3 and so a variance of 2/9 per pickup:
  // about 1010 of 3030, give or take 104. The points use 1/2 and 1/4 in the same way.
  for (int k : perSkill) EXPECT_NEAR(k, created / 3.0, 4.0 * std::sqrt(created * 2.0 / 9.0));
  for (int k : perPoint) EXPECT_NEAR(k, created / 2.0, 4.0 * std::sqrt(created / 4.0));
}

TEST(PickupPlacer, RingsCreatedWhileAPowerUpIsOnCarryNone) {
  test::TestEngine t(3);
  // Set before any ring exists, because the placer decides at creation. Without the flag 2000
  // rings would carry about 300 pickups, so finding none is not luck.
  t.prefs.setInt(keys::baf, 1);
  Scene& s = t.open([](Scene&) {});
  const Prefab ring = bareRing();
  for (int i = 0; i < 2000; ++i) {
    GameObject& r = s.instantiate(ring, {});
    ASSERT_EQ(pickupsOn(r, "Point0") + pickupsOn(r, "Point1"), 0);
    EXPECT_EQ(r.get<SpawnerLittleRandom>()->RandomResp, 0) << "nothing is rolled";
    r.destroy();
  }
}

// A ring with three hidden coins, as the templates have them.
struct CoinRing {
  // Holds one ring whose coin choice is set by the test instead of rolled. build() must run before
  // the pointers are used.
  test::TestEngine t{5};
  GameObject* ring = nullptr;
  SpawnerLittleRandom1* placer = nullptr;
  GameObject* coins[3] = {};
  GameObject* points[3] = {};

  void build(int z, int y) {
    t.open([&, z, y](Scene& s) {
      ring = &s.create("Ring");
      // The ring is scaled and turned so that a coin placed without regard to the ring's own
      // transform would miss its point.
      ring->localScale = {4.0f, 4.0f, 4.0f};
      ring->localRotation = 30.0f;
      placer = &ring->add<SpawnerLittleRandom1>();
      for (int i = 0; i < 3; ++i) {
        points[i] = &s.create("Point", ring);
        // The points lie 1.06 from the centre at 0, 40 and 80 degrees, far enough apart to tell
        // which one was chosen.
        points[i]->localPosition = rotated({1.06f, 0.0f}, 40.0f * static_cast<float>(i));
        coins[i] = &s.create("Coin", ring);
        makeCoin(*coins[i], i + 1);
        // Coins start hidden; showing the chosen one is the placer's work.
        coins[i]->setActive(false);
      }
      placer->point1 = points[0];
      placer->point2 = points[1];
      placer->point3 = points[2];
      placer->obj = coins[0];
      placer->obj2 = coins[1];
      placer->obj3 = coins[2];
    });
    // The placer has already rolled when it was added, so the choice is overwritten here, before
    // the test runs its next frame.
    placer->RandomZ = z;
    placer->RandomY = y;
  }
};

TEST(CoinPlacer, ShowsTheChosenCoinAtTheChosenPointAndFollowsTheRing) {
  for (int z = 1; z <= 4; ++z) {
    for (int y = 1; y <= 3; ++y) {
      CoinRing r;
      r.build(z, y);
      r.t.frames(1);
      // RandomZ picks the coin and RandomY the point, both counted from 1: z = 2 and y = 3 show
      // coins[1] at points[2]. With z = 4 no coin shows.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(r.coins[i]->activeSelf(), i == z - 1) << z << "/" << y;
      if (z > 3) continue;
      GameObject& coin = *r.coins[z - 1];
      // Halving the ring after the coin has appeared brings the point from 4.24 to 2.12 from the
      // centre; the coin has to move in with it.
      r.ring->localScale = {2.0f, 2.0f, 2.0f};
      r.t.frames(1);
      const Vec2 want = r.points[y - 1]->worldPosition();
      EXPECT_NEAR(coin.worldPosition().x, want.x, 1e-4f);
      EXPECT_NEAR(coin.worldPosition().y, want.y, 1e-4f);
    }
  }
}

TEST(CoinPlacer, WaitsWhileATwoPlayerHeroHoldsAPickupEffect) {
  for (std::string_view flag : {keys::ArmorNumber, keys::TimeNumber, keys::LittleNumber}) {
    CoinRing r;
    // The flag is up before the ring is built, so the coin never gets a frame in which it could
    // show.
    r.t.prefs.setInt(flag, 1);
    r.build(2, 1);
    r.t.frames(2);
    EXPECT_FALSE(r.coins[1]->activeSelf()) << flag;
    // The choice is kept while waiting: once the flag drops, the same coin appears on the next
    // frame without a new roll.
    r.t.prefs.setInt(flag, 0);
    r.t.frames(1);
    EXPECT_TRUE(r.coins[1]->activeSelf()) << flag;
  }
}

TEST(CoinPlacer, RollsOneTo17AndOneTo3) {
  test::TestEngine t(11);
  Scene& s = t.open([](Scene&) {});
  // One slot more than the highest roll lets the value itself be the index; slot 0 stays unused.
  // The range checks come before the counting, so a bad roll stops the test instead of writing
  // outside the arrays.
  int zSeen[18] = {}, ySeen[4] = {};
  for (int i = 0; i < 3000; ++i) {
    GameObject& o = s.create("Ring");
    auto& placer = o.add<SpawnerLittleRandom1>();
    ASSERT_GE(placer.RandomZ, 1);
    ASSERT_LE(placer.RandomZ, 17);
    ASSERT_GE(placer.RandomY, 1);
    ASSERT_LE(placer.RandomY, 3);
    ++zSeen[placer.RandomZ];
    ++ySeen[placer.RandomY];
    o.destroy();
  }
  // An even spread gives about 176 for each of the 17 values and 1000 for each of the 3, so the
  // limits leave wide room for chance.
  for (int z = 1; z <= 17; ++z) EXPECT_GT(zSeen[z], 100) << z;
  for (int y = 1; y <= 3; ++y) EXPECT_GT(ySeen[y], 800) << y;
}

TEST(PowerUpPickups, StepAsideWhileTheirFlagIsUp) {
  struct Case {
    int kind;
    std::string_view flag;
    bool destroyed;  // armour only hides
  } const cases[] = {{0, keys::ArmorNumber, false}, {1, keys::LittleNumber, true}, {2, keys::TimeNumber, true}};
  for (const Case& c : cases) {
    test::TestEngine t;
    Scene& s = t.open([](Scene&) {});
    GameObject& pickup = s.instantiate(powerUpPickups()[static_cast<std::size_t>(c.kind)], {});
    // The reference turns false once the object is destroyed, which tells a destroyed pickup from
    // a hidden one.
    const ObjectRef ref = pickup;
    // With the flag down the pickup has to survive these frames, otherwise its later disappearance
    // would prove nothing.
    t.frames(2);
    ASSERT_TRUE(ref);
    t.prefs.setInt(c.flag, 1);
    t.frames(1);
    EXPECT_EQ(!ref, c.destroyed) << c.flag;
    // The plain reference may be used only for the kind that is hidden, since the others no longer
    // exist here.
    if (!c.destroyed) {
      EXPECT_FALSE(pickup.activeSelf());
    }
  }
}

// Each pickup place lies in an opening: at the ring scale where it crosses the hero's orbit, a
// hero there touches the pickup and no wall.
TEST(RingTemplates, EveryPickupPlaceIsReachableOnTheOrbit) {
  const auto templates = ringTemplates();
  for (std::size_t n = 0; n < templates.size(); ++n) {
    test::TestEngine t;
    Scene& s = t.open([](Scene&) {});
    GameObject& ring = s.instantiate(templates[n], {});
    std::vector<GameObject*> places;
    for (GameObject* c : ring.children())
      if (c->name() == "PickupPoint" || c->name().starts_with("CoinPoint")) places.push_back(c);
    // Two power-up points and three coin points. The exact count also keeps a renamed point from
    // dropping out of the check unnoticed.
    ASSERT_EQ(places.size(), 5u) << "template " << n + 1;
    GameObject& hero = s.create("Hero");
    hero.localScale = {3.0f, 3.0f, 3.0f};
    auto& heroShape = hero.add<Collider>(CircleShape{{0.0f, 0.0f}, 0.05f}, true);
    GameObject& coin = s.create("Probe");
    makeCoin(coin, 4);
    for (GameObject* place : places) {
      const float at = place->localPosition.length();
      // The ring sits at the origin, so this scale puts the place right on the orbit; a place
      // twice as far out needs a ring half as large. It must not lie at the centre, where the
      // distance is zero.
      const float scale = kOrbitRadius / at;
      ring.localScale = {scale, scale, scale};
      // Read after the ring has been scaled, as the world position depends on it.
      hero.localPosition = place->worldPosition();
      // Under the place, the coin takes on the ring's scale, so its touch area is the size it
      // would have there in play.
      coin.setParent(place);
      coin.localPosition = {};
      for (GameObject* wall : ring.children()) {
        if (wall->tag() != "Dead") continue;
        // The overlap is computed directly and no frame runs, so the ring keeps the scale set
        // above.
        EXPECT_FALSE(ContactWorld::overlap(heroShape, *wall->get<Collider>()))
            << "template " << n + 1 << ", " << place->name() << " at " << at;
      }
      EXPECT_TRUE(ContactWorld::overlap(heroShape, *coin.get<Collider>()));
    }
  }
}

TEST(RingTemplates, CarryThreeHiddenCoinsAndAPowerUpPlacer) {
  const auto templates = ringTemplates();
  test::TestEngine t;
  Scene& s = t.open([](Scene&) {});
  for (std::size_t n = 0; n < templates.size(); ++n) {
    GameObject& ring = s.instantiate(templates[n], {});
    auto* coins = ring.get<SpawnerLittleRandom1>();
    auto* skills = ring.get<SpawnerLittleRandom>();
    // Checked before the placers are used, so a template lacking one fails here instead of reading
    // through null.
    ASSERT_TRUE(coins && skills);
    EXPECT_EQ(skills->skill.size(), 3u);
    EXPECT_EQ(skills->point.size(), 2u);
    for (const ObjectRef* c : {&coins->obj, &coins->obj2, &coins->obj3}) {
      ASSERT_TRUE(*c);
      EXPECT_TRUE((*c)->tag().starts_with("Money"));
    }
    // The first two tags are fixed exactly; the third coin only has to begin with Money.
    EXPECT_EQ(coins->obj->tag(), "Money");
    EXPECT_EQ(coins->obj2->tag(), "Money2");
  }
}

}  // namespace
}  // namespace hx
