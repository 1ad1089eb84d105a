/*
 * Checks how game controllers become the key codes that on-screen buttons listen for. One test
 * reads the slot and control mapping directly. The other sends a virtual pad's input through SDL's
 * event queue into Gamepads and the engine's input, then looks at a Button bound to the A key.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/gamepads.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

using C = Gamepads::Control;

// Slot 0 turns with A and D, slot 1 with the arrow keys. A third pad, slot 2, gets player one's
// key for Left rather than none.
TEST(Gamepads, FirstPadSteersAsPlayerOneAndTheSecondAsPlayerTwo) {
  const struct {
    int slot;
    C control;
    int key;
  } cases[] = {
      {0, C::Left, SDLK_a},        {0, C::Right, SDLK_d},      {1, C::Left, SDLK_LEFT},
      {1, C::Right, SDLK_RIGHT},   {0, C::Confirm, SDLK_RETURN}, {1, C::Pause, SDLK_ESCAPE},
      {0, C::Up, SDLK_UP},         {2, C::Left, SDLK_a},
  };
  for (const auto& c : cases) EXPECT_EQ(Gamepads::keyFor(c.slot, c.control), c.key) << c.slot;
}

// A virtual pad moved through SDL: the stick and the d-pad hold the turn button, letting go
// of one source keeps it held while the other still does.
TEST(Gamepads, AVirtualPadHoldsTheTurnButton) {
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  // Without a controller mapping the pad cannot produce controller events, so the test is skipped,
  // after undoing the attach and the SDL start by hand.
  if (!SDL_IsGameController(device)) {
    SDL_JoystickDetachVirtual(device);
    SDL_Quit();
    GTEST_SKIP() << "this SDL gives virtual pads no controller mapping";
  }
  {
    test::TestEngine t;
    Button* left = nullptr;
    t.open([&](Scene& s) {
      left = &s.create("Left").add<Button>();
      left->keys = {SDLK_a};
    });
    Gamepads pads;
    SDL_Joystick* joy = SDL_JoystickOpen(device);
    ASSERT_NE(joy, nullptr);
    // The order matters: SDL first turns the pad's state into events, then Gamepads consumes them,
    // and only then does a frame let the button see the keys.
    auto pump = [&] {
      SDL_GameControllerUpdate();
      SDL_Event e;
      while (SDL_PollEvent(&e)) pads.handle(e, t.engine->input());
      t.frames(1);
    };
    pump();
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    pump();
    EXPECT_TRUE(left->held());
    // The d-pad goes down while the stick is still held, so centring the stick next removes only
    // one of two sources.
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    pump();
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 0);
    pump();
    EXPECT_TRUE(left->held());
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
    pump();
    EXPECT_FALSE(left->held());
    SDL_JoystickClose(joy);
  }
  SDL_JoystickDetachVirtual(device);
  SDL_Quit();
}

}  // namespace
}  // namespace hx
