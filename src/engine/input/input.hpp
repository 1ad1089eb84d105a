#pragma once
// Pointer, finger and key input, routed to the buttons under them.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace hx {

class Engine;
class Button;

class Input {
 public:
  // Pointer ids: fingers keep their own id; the mouse uses kMouse.
  static constexpr std::int64_t kMouse = -1;

  void pointerDown(std::int64_t id, Vec2 canvasPos);
  void pointerUp(std::int64_t id);
  // A held pointer moved: the button it holds hears where (sliders, drags), and what it
  // travelled is offered as a drag.
  void pointerMove(std::int64_t id, Vec2 canvasPos);
  // Wheel notches, positive away from the user.
  void wheel(float notches);
  void keyDown(int key);
  void keyUp(int key);
  // Lets go of everything (focus lost).
  void releaseAll();

  // Delivers the queued events to the buttons of the engine's scenes.
  void dispatch(Engine& engine);

  // Scrolling since the last take: canvas pixels dragged by pointers, and wheel notches.
  [[nodiscard]] Vec2 takeDrag() noexcept;
  [[nodiscard]] float takeWheel() noexcept;
  [[nodiscard]] bool keyHeld(int key) const noexcept { return keyHolds_.contains(key); }

 private:
  struct Event {
    enum class Kind { Down, Up, Move, Wheel, KeyDown, KeyUp, ReleaseAll } kind;
    std::int64_t id = 0;
    Vec2 pos{};
    int key = 0;
  };
  std::vector<Event> queue_;
  std::unordered_map<std::int64_t, ObjectRef> pointerHolds_;
  std::unordered_map<int, std::vector<ObjectRef>> keyHolds_;
  std::unordered_map<std::int64_t, Vec2> pointerAt_;
  Vec2 drag_{};
  float wheel_ = 0.0f;
  ObjectRef focused_;

  // A key no button claims: Tab and the arrows move the focus, Enter and Space press the
  // focused button (held until the key goes up). True when the key was used.
  bool focusKey(Engine& engine, int key);
  void setFocus(Button* b);
};

}  // namespace hx
