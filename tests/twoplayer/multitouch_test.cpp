/*
 * Checks that touches and keys reach the right player's turn buttons and that letting go releases
 * only what was held. Input is fed in as raw pointer and key events, a frame is run so the engine
 * can deliver them, and the left and right flags of both players are then compared as one set.
 * Comparing all four each time also catches a press that leaks to the other player.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <array>
#include <string>

#include "twoplayer/two_player_rig.hpp"

namespace hx {
namespace {

using test::TwoPlayerRig;

// The expected state of all four buttons; an empty {} means nothing is held.
struct Held {
  bool left1, right1, left2, right2;
};

void expectHeld(TwoPlayerRig& r, const Held& h, const char* when) {
  EXPECT_EQ(r.player(1).left, h.left1) << when;
  EXPECT_EQ(r.player(1).right, h.right1) << when;
  EXPECT_EQ(r.player(2).left, h.left2) << when;
  EXPECT_EQ(r.player(2).right, h.right2) << when;
}

// Four fingers, one on each button, then lifted in another order: each lift lets go of its
// own button only.
TEST(TwoPlayerTouch, FourFingersHoldFourButtonsAndEachLiftReleasesItsOwn) {
  TwoPlayerRig r;
  r.open();
  r.t.frames(1);
  const std::array<const char*, 4> buttons{"P1 Left", "P1 Right", "P2 Left", "P2 Right"};
  Input& input = r.t->input();

  // Each row adds one finger to those already down, so earlier presses must survive later ones.
  const Held downs[] = {{true, false, false, false},
                        {true, true, false, false},
                        {true, true, true, false},
                        {true, true, true, true}};
  // Finger ids are 100 plus the button's index, so in the lifts below 102 is the finger on "P2
  // Left".
  for (std::size_t finger = 0; finger < buttons.size(); ++finger) {
    const CanvasRect at = rectOf(r.button(buttons[finger]));
    // Off the button's centre: a finger lands anywhere on it.
    input.pointerDown(static_cast<std::int64_t>(100 + finger), {at.center.x + 60.0f, at.center.y - 40.0f});
    r.t.frames(1);
    expectHeld(r, downs[finger], buttons[finger]);
  }

  struct Lift {
    std::int64_t finger;
    Held after;
  } const lifts[] = {{102, {true, true, false, true}},
                     {100, {false, true, false, true}},
                     {103, {false, true, false, false}},
                     {101, {false, false, false, false}}};
  for (const Lift& l : lifts) {
    input.pointerUp(l.finger);
    r.t.frames(1);
    expectHeld(r, l.after, ("lift " + std::to_string(l.finger)).c_str());
  }
}

TEST(TwoPlayerTouch, EachPlayerHasItsOwnKeys) {
  struct Case {
    int key;
    Held held;
  } const cases[] = {{SDLK_a, {true, false, false, false}},
                     {SDLK_d, {false, true, false, false}},
                     {SDLK_LEFT, {false, false, true, false}},
                     {SDLK_RIGHT, {false, false, false, true}}};
  for (const Case& c : cases) {
    TwoPlayerRig r;
    r.open();
    r.t.frames(1);
    r.t->input().keyDown(c.key);
    r.t.frames(1);
    expectHeld(r, c.held, "key down");
    r.t->input().keyUp(c.key);
    r.t.frames(1);
    expectHeld(r, {}, "key up");
  }
}

TEST(TwoPlayerTouch, PauseLetsGoOfHeldButtons) {
  TwoPlayerRig r;
  r.open();
  r.t.frames(1);
  const CanvasRect at = rectOf(r.button("P2 Right"));
  r.t->input().pointerDown(7, at.center);
  r.t.frames(1);
  ASSERT_TRUE(r.player(2).right);
  r.button("PauseButton").click();
  // Read without running a frame: pausing itself drops the hold, although finger 7 is still down.
  EXPECT_FALSE(r.player(2).right);
  r.button("ContinueButton").click();
  // Lifting a finger whose hold was already dropped must change nothing.
  r.t->input().pointerUp(7);
  r.t.frames(1);
  EXPECT_FALSE(r.player(2).right);
}

}  // namespace
}  // namespace hx
