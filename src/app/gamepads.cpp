/*
 * Turns SDL controller events into key presses and releases on Input. handle() looks the pad up by
 * its instance id and names a Control for the button or stick; set() turns that into a key through
 * keyFor() and counts the sources holding it. Within one pad only the first source down and the
 * last one up reach Input, so stick, d-pad and shoulder may overlap. Pads join the map in open()
 * and leave it in close().
 */
#include "app/gamepads.hpp"

#include <cstdlib>

#include "engine/input/input.hpp"

namespace hx {
namespace {

// A stick leaned this far turns; it lets go under the lower mark, so a resting stick never jitters.
constexpr int kPressAt = 16000;
constexpr int kReleaseAt = 9000;

}  // namespace

Gamepads::Gamepads() {
  ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Without the subsystem the map stays empty, and ok_ keeps the destructor from quitting what was
  // never started.
  if (!ok_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

Gamepads::~Gamepads() {
  // Handles are closed while the subsystem is still up.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.handle);
  if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Gamepads::keyFor(int padSlot, Control c) noexcept {
  const bool second = padSlot == 1;
  switch (c) {
    case Control::Left: return second ? SDLK_LEFT : SDLK_a;
    case Control::Right: return second ? SDLK_RIGHT : SDLK_d;
    case Control::Up: return SDLK_UP;
    case Control::Down: return SDLK_DOWN;
    case Control::Confirm: return SDLK_RETURN;
    case Control::Back:
    case Control::Pause: return SDLK_ESCAPE;
  }
  // set() takes 0 as "no key" and does nothing.
  return 0;
}

void Gamepads::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  // The device index can shift as pads come and go; the instance id stays, and button and axis
  // events carry it.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (pads_.contains(id)) {
    // SDL counts opens of one device, so this gives back only the extra one and the stored handle
    // stays open.
    SDL_GameControllerClose(c);
    return;
  }
  // The lowest free slot: unplugging pad 1 keeps pad 2 on player 2.
  int slot = 0;
  // With slots 0 and 1 taken the search ends at 2; with only slot 1 taken it ends at 0.
  for (bool taken = true; taken; ++slot) {
    taken = false;
    for (const auto& [other, pad] : pads_) taken = taken || pad.slot == slot;
    if (!taken) break;
  }
  pads_[id] = Pad{c, slot, {}, {}};
}

void Gamepads::close(SDL_JoystickID id) {
  if (auto it = pads_.find(id); it != pads_.end()) {
    SDL_GameControllerClose(it->second.handle);
    pads_.erase(it);
  }
}

void Gamepads::set(Pad& pad, Control c, bool down, Input& in) {
  const int key = keyFor(pad.slot, c);
  if (key == 0) return;
  int& count = pad.held[key];
  if (down) {
    // Shoulder and d-pad both on Left count to 2 but send one keyDown; letting go of one sends
    // nothing, the second sends keyUp.
    if (count++ == 0) in.keyDown(key);
  } else if (count > 0) {
    if (--count == 0) in.keyUp(key);
  }
}

bool Gamepads::handle(const SDL_Event& e, Input& in) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index; in the other cases it is an instance id.
      open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Keys still held must go up before close() erases their counts, or Input would keep them
      // down.
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end())
        for (auto& [key, count] : it->second.held)
          if (count > 0) in.keyUp(key);
      close(e.cdevice.which);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(e.cbutton.which);
      if (it == pads_.end()) return true;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: set(it->second, Control::Left, down, in); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: set(it->second, Control::Right, down, in); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: set(it->second, Control::Up, down, in); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: set(it->second, Control::Down, down, in); break;
        case SDL_CONTROLLER_BUTTON_A: set(it->second, Control::Confirm, down, in); break;
        case SDL_CONTROLLER_BUTTON_B: set(it->second, Control::Back, down, in); break;
        case SDL_CONTROLLER_BUTTON_START: set(it->second, Control::Pause, down, in); break;
        default: break;
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(e.caxis.which);
      if (it == pads_.end() || e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return true;
      Pad& pad = it->second;
      int& dir = pad.stickDir;
      const int v = e.caxis.value;
      // Between the two marks the old direction stands: falling from 17000 to 12000 still turns,
      // rising from 0 to 12000 does not yet.
      int want = dir;
      if (v <= -kPressAt) want = -1;
      else if (v >= kPressAt) want = 1;
      else if (std::abs(v) < kReleaseAt) want = 0;
      if (want != dir) {
        // The old side is let go first, so a jump from -20000 to 20000 in one event sends Left up,
        // then Right down.
        if (dir == -1) set(pad, Control::Left, false, in);
        if (dir == 1) set(pad, Control::Right, false, in);
        if (want == -1) set(pad, Control::Left, true, in);
        if (want == 1) set(pad, Control::Right, true, in);
        dir = want;
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace hx
