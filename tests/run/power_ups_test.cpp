/*
 * Plays the survival scene through a RunRig and checks what armour, shrink, slow time, the skill
 * buttons and coins do to the hero, the gauges and the stored preferences. A test writes the
 * preferences it needs before open(), then puts a pickup or wall piece on the hero, or calls the
 * power-up or its button. Frames must run before a contact shows: step() gives the fixed step and
 * the following ticks time to see it. The spawner stays hidden unless open(true) is called, so no
 * stray ring disturbs the counts.
 */
#include <gtest/gtest.h>

#include "core/run_pace.hpp"
#include "run/pickups.hpp"
#include "run/run_rig.hpp"

namespace hx {
namespace {

using test::RunRig;

// Pins the scene wiring behind the armour tests: the body's contacts go on to the Hero object,
// while the shield has no relay and handles its own at priority 1.
TEST(HeroContacts, BodyRelaysToTheControllerAndTheShieldHearsItsOwn) {
  RunRig r;
  r.open();
  const auto& body = *r.body().get<Collider>();
  const auto& shield = *r.object("Shield").get<Collider>();
  EXPECT_TRUE(body.moving);
  EXPECT_EQ(body.relay.get(), &r.object("Hero"));
  EXPECT_TRUE(shield.moving);
  EXPECT_EQ(shield.priority, 1);
  EXPECT_FALSE(shield.relay);
  const auto* disc = std::get_if<CircleShape>(&shield.shapes.at(0));
  const auto* heroDisc = std::get_if<CircleShape>(&body.shapes.at(0));
  // get_if yields null when the first shape is not a circle, so the test has to stop here before
  // the radii are read.
  ASSERT_TRUE(disc && heroDisc);
  EXPECT_GT(disc->radius, heroDisc->radius) << "the shield meets a wall first";
  EXPECT_EQ(r.object("Shield").get<ArmorPlayer>()->record.get(), &r.body());

  // Pickups wait to be touched: only the hero moves.
  for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(r.powerUp(kind).get<Collider>()->moving);
  for (int value = 1; value <= 4; ++value) EXPECT_FALSE(r.coin(value).get<Collider>()->moving);
}

// One pickup gives MaxArmor charges, here 3, and each wall piece takes one.
TEST(Armour, OnePickupAbsorbsMaxArmorWallPiecesWithTheGaugeFalling) {
  RunRig r;
  r.t.prefs.setInt(keys::MaxArmor, 3);
  r.open();
  r.powerUp(0);
  r.step();
  EXPECT_FLOAT_EQ(r.armour().timeArmor, 3.0f);
  EXPECT_TRUE(r.object("Shield").activeSelf());
  EXPECT_EQ(r.t.prefs.getInt(keys::baf), 1);

  // The gauge shows charges left over MaxArmor: after the three hits that is 2/3, 1/3 and 0.
  const float gauges[] = {2.0f / 3.0f, 1.0f / 3.0f, 0.0f};
  EXPECT_FLOAT_EQ(r.widget<FillImage>("SkillArmorGauge").fillAmount, 1.0f);
  for (float expected : gauges) {
    GameObject& piece = r.wall();
    // The plain reference must not be used once the shield has destroyed the piece; the ObjectRef
    // can still be asked and then tests false.
    const ObjectRef ref = piece;
    r.step();
    EXPECT_FALSE(ref) << "the shield takes out the piece it meets";
    EXPECT_TRUE(r.alive());
    EXPECT_FLOAT_EQ(r.widget<FillImage>("SkillArmorGauge").fillAmount, expected);
  }
  EXPECT_FALSE(r.object("Shield").activeSelf());
  EXPECT_EQ(r.t.prefs.getInt(keys::baf), 0);

  // With the charges gone the same kind of piece is fatal. lose() waits 1.1 s because the run ends
  // 1 s of game time after the contact.
  r.lose();
  EXPECT_TRUE(r.object("GameOverPanel").activeSelf());
}

// Charges add up without a cap at MaxArmor: 2 + 2 = 4, and the gauge value is 4 / 2 = 2, so
// fillAmount itself is not clamped to 1.
TEST(Armour, TwoPickupsAtMaxArmor2GiveFourHitsAndARatioOf2) {
  RunRig r;
  r.t.prefs.setInt(keys::MaxArmor, 2);
  r.open();
  r.powerUp(0);
  r.step();
  r.powerUp(0);
  r.step();
  EXPECT_FLOAT_EQ(r.armour().timeArmor, 4.0f);
  EXPECT_FLOAT_EQ(r.widget<FillImage>("SkillArmorGauge").fillAmount, 2.0f);  // the gauge draws it full
  for (int hit = 0; hit < 4; ++hit) {
    r.wall();
    r.step();
  }
  EXPECT_TRUE(r.alive());
  EXPECT_FLOAT_EQ(r.armour().timeArmor, 0.0f);
  r.lose();
  EXPECT_FALSE(r.alive());
}

TEST(Armour, ShieldIsToldBeforeTheBodyWhenBothMeetAPieceInOneStep) {
  RunRig r;
  r.open();
  r.t.frames(1);
  // Raises the shield by a direct call, with no pickup involved. The rig stores MaxArmor 1, so
  // there is one charge for the one piece below.
  r.armour().armkliock();
  r.step();
  // A piece that overlaps body and shield at once: the body must never hear of it.
  r.wall();
  r.step();
  // Longer than the 1 s between a fatal contact and the loss, so a contact that had reached the
  // body would show by now.
  r.seconds(1.2);
  EXPECT_TRUE(r.alive());
  EXPECT_FALSE(r.object("DeathEffect").activeSelf());
}

// The rig stores 10, so the hero stays small for 9 s. step() has used a few frames of that, 8.8 s
// more stops just short of the end, and the last 0.3 s crosses it.
TEST(Shrink, LastsMaxTimeLittleMinusOneSecondsOfGameTime) {
  RunRig r;
  r.t.prefs.setInt(keys::litl, 1);
  r.open();
  r.powerUp(1);
  r.step();
  EXPECT_FLOAT_EQ(r.body().localScale.x, 1.5f);
  // The button is locked while the hero is small even though a bought charge is there; the pickup
  // does not spend that charge.
  EXPECT_FALSE(r.button("SkillShrink").interactable);
  r.seconds(8.8);
  EXPECT_FLOAT_EQ(r.body().localScale.x, 1.5f);
  EXPECT_NEAR(r.widget<FillImage>("SkillShrinkGauge").fillAmount, 0.02f, 0.02f);
  r.seconds(0.3);
  EXPECT_EQ(r.body().localScale, (Vec3{3.0f, 3.0f, 3.0f}));
  EXPECT_FLOAT_EQ(r.little().time, 0.0f);
  EXPECT_TRUE(r.button("SkillShrink").interactable) << "a bought charge is left";
}

TEST(SlowTime, LastsMaxTimeSecondsOfGameTimeThenThePaceTakesOver) {
  RunRig r;
  r.open();
  r.pace().time = 450.0f;  // the schedule would set 1.2
  r.powerUp(2);
  while (!r.slow().speedtime) r.t.frames(1);
  EXPECT_FLOAT_EQ(r.timeScale(), 0.5f);
  // A false timeSpeed means the pace has handed the time scale to the power-up; the loop below
  // waits for it to turn true again.
  EXPECT_FALSE(r.pace().timeSpeed);
  const float paceAt = r.pace().time;
  const double gameStart = r.t->time().gameTime();
  const double realStart = r.t->time().realTime();
  while (!r.pace().timeSpeed) {
    EXPECT_FLOAT_EQ(r.timeScale(), 0.5f);
    r.t.frames(1);
  }
  // At scale 0.5 the rig's 5 s of game time take 5 / 0.5 = 10 s of real time, so measuring both
  // clocks shows that the length counts in game time.
  EXPECT_NEAR(r.t->time().gameTime() - gameStart, 5.0, 1.0 / 60.0);
  EXPECT_NEAR(r.t->time().realTime() - realStart, 10.0, 1.0 / 30.0) << "twice as long in real time";
  EXPECT_FALSE(r.slow().speedtime);
  EXPECT_EQ(r.t.prefs.getInt(keys::baf), 0);
  EXPECT_LE(r.widget<FillImage>("SkillTimeGauge").fillAmount, 0.0f);
  // The flag comes back first and the scale follows, so one more frame runs before 1.2 is
  // expected.
  r.t.frames(1);
  EXPECT_FLOAT_EQ(r.timeScale(), 1.2f);
  EXPECT_NEAR(r.pace().time, paceAt, 0.02f) << "the schedule stood still meanwhile";
}

// A run opened before any menu wrote "MaxTime", or with a tampered 0, must not stay slowed.
TEST(SlowTime, MissingOrZeroLengthNeverLeavesTheGameSlowed) {
  const std::pair<int, double> cases[] = {{-1, 5.0}, {0, 0.0}};  // -1: key absent
  for (const auto& [stored, lasts] : cases) {
    RunRig r;
    // The rig's constructor has already stored 5, so the key must be deleted to get a run without
    // it.
    if (stored < 0)
      r.t.prefs.deleteKey(keys::MaxTime);
    else
      r.t.prefs.setInt(keys::MaxTime, stored);
    r.open();
    r.t.frames(1);
    const double start = r.t->time().gameTime();
    r.slow().klicktime();
    // The extra 0.2 s passes the end of the effect: 5.2 s for the missing key, which counts as 5,
    // and 0.2 s for a stored 0.
    r.t.seconds(lasts + 0.2);
    EXPECT_TRUE(r.pace().timeSpeed) << "MaxTime " << stored;
    EXPECT_NEAR(r.t->time().gameTime() - start, lasts + 0.2, 0.05);
    r.t.frames(1);
    EXPECT_FLOAT_EQ(r.timeScale(), 1.0f) << "MaxTime " << stored;
  }
}

// With 2 hero charges and 5 bought ones the label starts at 7. Two clicks leave the bought stock
// at 5 and the third takes it to 4.
TEST(Skills, HeroChargesAreSpentBeforeBoughtOnes) {
  RunRig r;
  r.t.prefs.setInt(keys::litlhero, 2);
  r.t.prefs.setInt(keys::litl, 5);
  r.open();
  r.t.frames(1);
  EXPECT_EQ(r.widget<Label>("SkillShrinkCount").text, "7");
  const int expected[] = {5, 5, 4};
  for (int left : expected) {
    ASSERT_TRUE(r.button("SkillShrink").interactable);
    r.button("SkillShrink").click();
    EXPECT_FLOAT_EQ(r.body().localScale.x, 1.5f);
    EXPECT_EQ(r.t.prefs.getInt(keys::litl), left);
    r.t.frames(1);
    EXPECT_FALSE(r.button("SkillShrink").interactable) << "busy while the hero is small";
    // Just past the 9 s of a shrink, so the button is free again for the next click.
    r.seconds(9.1);
  }
  EXPECT_EQ(r.widget<Label>("SkillShrinkCount").text, "4");
  EXPECT_EQ(r.t.prefs.getInt(keys::lTotal), 4);
  EXPECT_EQ(r.t.prefs.getInt(keys::litlhero), 2) << "the hero's own stock is per run";
}

TEST(Skills, ButtonsStartInteractableOnlyWithCharges) {
  struct Case {
    std::string_view bought, hero;
    const char* button;
  } const cases[] = {{keys::def, keys::defhero, "SkillArmor"},
                     {keys::tim, keys::timhero, "SkillTime"},
                     {keys::litl, keys::litlhero, "SkillShrink"}};
  for (const Case& c : cases) {
    // Source 0 stores no charge, 1 a bought one and 2 a hero one; either kind alone must be enough
    // to enable the button.
    for (int source = 0; source < 3; ++source) {
      RunRig r;
      if (source == 1) r.t.prefs.setInt(c.bought, 1);
      if (source == 2) r.t.prefs.setInt(c.hero, 1);
      r.open();
      r.t.frames(1);
      EXPECT_EQ(r.button(c.button).interactable, source != 0) << c.button << " source " << source;
    }
  }
}

// Armour is paid from a bought charge and slow time from a hero charge, so both sources are seen
// to start a power-up.
TEST(Skills, ArmourAndSlowTimeButtonsStartTheirPowerUps) {
  RunRig r;
  r.t.prefs.setInt(keys::def, 1);
  r.t.prefs.setInt(keys::timhero, 1);
  r.open();
  r.t.frames(1);
  r.button("SkillArmor").click();
  r.button("SkillTime").click();
  r.t.frames(1);
  EXPECT_EQ(r.t.prefs.getInt(keys::def), 0);
  EXPECT_FLOAT_EQ(r.armour().timeArmor, 1.0f);
  EXPECT_TRUE(r.object("Shield").activeSelf());
  EXPECT_FLOAT_EQ(r.timeScale(), 0.5f);
  // The total covers both stocks, so 0 shows that the hero charge is gone.
  EXPECT_EQ(r.t.prefs.getInt(keys::tTotal), 0);
  EXPECT_FALSE(r.button("SkillArmor").interactable);
  EXPECT_FALSE(r.button("SkillTime").interactable);
}

TEST(Coins, EachValueCountsAndTheRunBanksItsCoinsOnce) {
  RunRig r;
  r.t.prefs.setInt(keys::Coins, 7);
  r.open();
  int total = 0;
  // The four coins add up to 1 + 2 + 3 + 4 = 10, checked after each one so that a wrong value is
  // traced to its coin.
  for (const int value : {1, 2, 3, 4}) {
    r.coin(value);
    r.step();
    total += value;
    EXPECT_EQ(r.money().moneyGame, total) << "coin worth " << value;
  }
  EXPECT_EQ(r.widget<Label>("CoinLabel").text, "10");
  r.lose();
  // Both leave buttons in one frame: the run's coins still go in once.
  r.button("RestartButton").click();
  r.button("OverMenuButton").click();
  // 7 stored plus 10 from the run gives 17; banking on both clicks would give 27.
  EXPECT_EQ(r.t.prefs.getInt(keys::Coins), 17);
  r.t.frames(5);
  EXPECT_EQ(r.t.prefs.getInt(keys::Coins), 17);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

TEST(Armour, RingsCreatedWhileTheShieldIsUpCarryNoPowerUp) {
  test::RunRig r(2);
  // The hero is not steered here, so the stock must be large enough to keep the shield up through
  // all the wall pieces it meets in 1200 frames.
  r.t.prefs.setInt(keys::MaxArmor, 500);
  r.open(true);
  r.t.frames(1);
  r.armour().armkliock();
  int rings = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    r.t.frames(1);
    for (auto* placer : r.scene().findComponents<SpawnerLittleRandom>()) {
      if (placer->object().localScale.x < 9.9f) continue;  // counted when new
      ++rings;
      EXPECT_EQ(placer->RandomResp, 0);
      // A pickup would hang as a child under one of the ring's points, so empty points show that
      // none was placed.
      for (const ObjectRef& p : placer->point) EXPECT_TRUE(p->children().empty());
    }
  }
  // Without this count the checks in the loop would also pass if no ring had ever appeared.
  EXPECT_GT(rings, 10);
  EXPECT_TRUE(r.alive());
}

}  // namespace
}  // namespace hx
