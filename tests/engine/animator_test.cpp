/*
 * Checks an Animator that switches between named states, by trigger or by direct play, and applies
 * their poses to its object. The rig builds one object with a label and three states; each test
 * then advances the engine and reads the current state, the pose, the transform or the names
 * collected by onEnd.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/animator.hpp"
#include "engine/widgets/widgets.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// idle (held) -> "poke" -> bounce (0.5 s tween, then back to idle); "wink" runs 3 frames.
struct AnimatorRig {
  test::TestEngine t;
  Animator* a = nullptr;
  GameObject* o = nullptr;
  std::vector<std::string> ended;

  AnimatorRig() {
    t.open([this](Scene& s) {
      o = &s.create("Face");
      // Neither scale nor alpha starts at 1, so a pose that multiplies the starting value can be
      // told from one that replaces it.
      o->localScale = {2.0f, 2.0f, 1.0f};
      o->add<Label>().alpha = 0.8f;
      a = &o->add<Animator>();
      a->states = {{"idle", {Pose{}}, false, PoseEase::Linear, 0.0f, false, ""},
                   {"bounce", {Pose{}, Pose{{0.0f, 10.0f}, 2.0f, 90.0f, 0.5f}}, true, PoseEase::Linear, 0.5f, false, "idle"},
                   {"wink", {Pose{.frame = 1}, Pose{.frame = 2}, Pose{.frame = 3}}, false, PoseEase::Linear, 0.3f, true, ""}};
      // An empty source name lets the transition start from any state.
      a->transitions = {{"idle", "poke", "bounce"}, {"", "wink", "wink"}};
      a->onEnd = [this](const std::string& st) { ended.push_back(st); };
    });
    t.frames(1);
  }
};

TEST(Animator, TriggersFollowTransitionsFromTheirStateOnly) {
  AnimatorRig r;
  EXPECT_EQ(r.a->current(), "idle");
  EXPECT_FALSE(r.a->setTrigger("nothing"));
  EXPECT_TRUE(r.a->setTrigger("poke"));
  EXPECT_EQ(r.a->current(), "bounce");
  EXPECT_FALSE(r.a->setTrigger("poke")) << "only from idle";
  EXPECT_TRUE(r.a->setTrigger("wink")) << "from any state";
  EXPECT_FALSE(r.a->play("missing"));
  EXPECT_EQ(r.a->current(), "wink");
}

TEST(Animator, TweenMovesThePoseFromTheStartingTransformThenEndsIntoItsNextState) {
  AnimatorRig r;
  r.a->play("bounce");
  r.t.seconds(0.25);
  EXPECT_NEAR(r.o->localScale.x, 3.0f, 0.1f);  // base 2 x halfway to 2
  EXPECT_NEAR(r.o->localPosition.y, 5.0f, 0.3f);
  // Halfway from 1 to 0.5 is 0.75, and 0.75 of the starting 0.8 is 0.6.
  EXPECT_NEAR(r.o->get<Label>()->alpha, 0.6f, 0.03f);
  EXPECT_TRUE(r.ended.empty());
  r.t.seconds(0.3);
  EXPECT_EQ(r.ended, std::vector<std::string>{"bounce"});
  EXPECT_EQ(r.a->current(), "idle");
  r.t.frames(1);
  EXPECT_FLOAT_EQ(r.o->localScale.x, 2.0f);
  EXPECT_FLOAT_EQ(r.o->get<Label>()->alpha, 0.8f);
}

TEST(Animator, FramesStepEvenlyAndALoopNeverEnds) {
  AnimatorRig r;
  r.a->play("wink");
  std::vector<int> seen;
  // Forty frames at 60 a second are about 0.67 s. Three poses share 0.3 s, so each lasts 0.1 s and
  // the seventh is showing at the end.
  for (int i = 0; i < 40; ++i) {
    r.t.frames(1);
    if (seen.empty() || seen.back() != r.a->pose().frame) seen.push_back(r.a->pose().frame);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_TRUE(r.ended.empty());
}

TEST(Animator, UnscaledTimeKeepsMovingWhenTheGameIsPaused) {
  AnimatorRig r;
  r.t->time().setTimeScale(0.0f);
  r.a->play("bounce");
  r.t.frames(20);
  EXPECT_EQ(r.a->current(), "bounce");
  r.a->unscaledTime = true;
  // About 0.52 s of real time, just over the 0.5 s tween.
  r.t.frames(31);
  EXPECT_EQ(r.a->current(), "idle");
}

}  // namespace
}  // namespace hx
