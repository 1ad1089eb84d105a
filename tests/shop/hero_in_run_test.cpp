/*
 * Opens runs with a hero already stored in the preferences and checks the body shown, the charges
 * on the skill bar and the fade at death. Keys are set before open(), because the hero number is
 * taken once: the first test changes it later and expects the same body.
 */
#include <gtest/gtest.h>

#include <string>

#include "run/run_rig.hpp"

namespace hx {
namespace {

// Gives the number in the active child's name, 0 if none is active, or -1 once a second one is
// found.
int shownCar(GameObject& body) {
  int which = 0;
  for (GameObject* c : body.children())
    if (c->name().starts_with("Car") && c->activeSelf()) which = which ? -1 : std::stoi(c->name().substr(3));
  return which;
}

struct ChosenRun {
  int nrhero;  // -1: no key
  int body;
};

TEST(HeroInRun, TheRunShowsTheChosenBodySetOnceAndHero1ForANumberOutOfRange) {
  for (const ChosenRun c : {ChosenRun{2, 2}, ChosenRun{11, 11}, ChosenRun{-1, 1}, ChosenRun{0, 1}, ChosenRun{12, 1}}) {
    test::RunRig r;
    if (c.nrhero >= 0) r.t.prefs.setInt(keys::nrhero, c.nrhero);
    r.open();
    r.t.frames(2);
    EXPECT_EQ(shownCar(r.body()), c.body) << "nrhero " << c.nrhero;
    r.t.prefs.setInt(keys::nrhero, 3);
    r.t.frames(2);
    EXPECT_EQ(shownCar(r.body()), c.body) << "kept for the run";
  }
}

TEST(HeroInRun, TheChosenHerosFreeChargesReachTheSkillBarAndGoFirst) {
  test::RunRig r;
  r.t.prefs.setInt(keys::nrhero, 2);
  r.t.prefs.setInt(keys::litlhero, 2);
  r.t.prefs.setInt(keys::defhero, 1);
  r.t.prefs.setInt(keys::litl, 1);
  r.open();
  r.t.frames(2);
  // Two hero charges plus one of the player's own. After a use the own stock must still be 1.
  EXPECT_EQ(r.widget<Label>("SkillShrinkCount").text, "3");
  EXPECT_EQ(r.widget<Label>("SkillArmorCount").text, "1");
  EXPECT_EQ(r.widget<Label>("SkillTimeCount").text, "0");
  EXPECT_TRUE(r.button("SkillShrink").interactable);
  EXPECT_FALSE(r.button("SkillTime").interactable);
  r.button("SkillShrink").click();
  r.t.seconds(10.0);
  EXPECT_EQ(r.t.prefs.getInt(keys::litl), 1) << "a hero charge was spent first";
}

TEST(HeroInRun, TheBodyVanishesAtDeathAndItsLookWithIt) {
  test::RunRig r;
  r.t.prefs.setInt(keys::nrhero, 5);
  r.open();
  r.t.frames(2);
  r.body().get<Sprite>()->color.a = 0.0f;  // what the end of a run does
  r.t.frames(1);
  EXPECT_EQ(r.body().child("Car5")->get<Sprite>()->color.a, 0.0f);
}

}  // namespace
}  // namespace hx
