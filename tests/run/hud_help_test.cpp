// The run's screen helps a new player: the skill tray says how to fill an empty slot, and a
// shrunk hero carries a marker so it is not lost among the walls.
#include <gtest/gtest.h>

#include "engine/widgets/sprite.hpp"
#include "run/run_rig.hpp"
#include "scenes/run/ring_templates.hpp"

namespace hx {
namespace {

using test::RunRig;

TEST(RunHelp, SkillTraySaysHowToFillItOnlyWhenItHoldsNoChargeOfAnyKind) {
  struct Case {
    int litl, def, tim;
    int heroShield;  // charges the chosen hero brings
    bool shown;
  } const cases[] = {{0, 0, 0, 0, true}, {0, 0, 1, 0, false}, {1, 1, 1, 0, false}, {0, 0, 0, 2, false}};
  for (const Case& c : cases) {
    RunRig r;
    r.t.prefs.setInt(keys::litl, c.litl);
    r.t.prefs.setInt(keys::def, c.def);
    r.t.prefs.setInt(keys::tim, c.tim);
    r.t.prefs.setInt(keys::defhero, c.heroShield);
    r.open();
    r.step();
    const Label& hint = r.widget<Label>("SkillTrayHint");
    EXPECT_EQ(hint.alpha > 0.0f, c.shown) << c.litl << c.def << c.tim << " hero " << c.heroShield;
    EXPECT_NE(hint.text.find("SHOP"), std::string::npos);
  }
}

TEST(RunHelp, AShrunkHeroIsMarkedUntilItsSizeComesBack) {
  RunRig r;
  r.open();
  r.step();
  const auto& marker = *r.object("ShrinkMarker").get<Sprite>();
  EXPECT_EQ(marker.color.a, 0.0f);
  r.powerUp(1);
  r.step();
  ASSERT_LT(r.body().localScale.x, 2.0f);
  EXPECT_GT(marker.color.a, 0.1f);
  r.seconds(10.0);
  EXPECT_EQ(r.body().localScale.x, 3.0f);
  EXPECT_EQ(marker.color.a, 0.0f);
}

// A ring passed is felt: the score swells and settles, the ring just passed flashes and then
// looks as before; its size is never touched.
TEST(RunHelp, APassedRingPopsTheScoreAndFlashesTheRing) {
  RunRig r;
  r.open();
  GameObject& ring = r.scene().instantiate(ringTemplates()[0], {0.0f, 0.0f});
  r.step();
  Sprite* wall = nullptr;
  for (GameObject* c : ring.children())
    if (auto* sp = c->get<Sprite>(); sp && !wall) wall = sp;
  ASSERT_NE(wall, nullptr);
  const Color before = wall->color;
  const float sizeBefore = ring.localScale.x;
  GameObject& gate = r.touch("Record");
  r.t.frames(2);
  gate.destroy();
  EXPECT_GT(r.object("ScoreLabel").localScale.x, 1.05f);
  EXPECT_GT(wall->color.r + wall->color.g + wall->color.b, before.r + before.g + before.b);
  EXPECT_LT(ring.localScale.x, sizeBefore) << "still shrinking as it always does";
  r.seconds(0.5);
  EXPECT_EQ(r.object("ScoreLabel").localScale.x, 1.0f);
  EXPECT_EQ(wall->color, before);
}

}  // namespace
}  // namespace hx
