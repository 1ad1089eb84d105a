#pragma once
// Game controllers as keys: the first pad steers like A/D, the second like the arrow keys
// (player 1 and player 2 of the two-player run; in a one-player run both turn the hero).
// Left and right come from the stick, the d-pad or the shoulder buttons; up and down on the
// d-pad move the focus; A confirms (Enter), B goes back and Start pauses (Escape).
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>

namespace hx {

class Input;

class Gamepads {
 public:
  // Opens the pads already plugged in; later ones arrive as device events.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // True when the event was a controller's (and was turned into key presses).
  bool handle(const SDL_Event& e, Input& in);

  // The key a pad's direction or button stands for (0: none). Pads past the second act as the first.
  enum class Control { Left, Right, Up, Down, Confirm, Back, Pause };
  [[nodiscard]] static int keyFor(int padSlot, Control c) noexcept;

 private:
  struct Pad {
    SDL_GameController* handle = nullptr;
    int slot = 0;
    int stickDir = 0;             // the stick held left (-1), right (+1) or neither
    std::map<int, int> held;       // key -> how many sources hold it
  };
  void open(int deviceIndex);
  void close(SDL_JoystickID id);
  void set(Pad& pad, Control c, bool down, Input& in);
  std::map<SDL_JoystickID, Pad> pads_;
  bool ok_ = false;
};

}  // namespace hx
