#include "engine/input/input.hpp"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/widgets/draw_order.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {
namespace {

// The button a panel is drawn on, if any: a slider's knob, a mark or a badge is part of the
// button under it and presses it, as a finger on a slider's knob drags the slider.
Button* buttonBeneath(const Panel& panel) {
  for (GameObject* o = panel.object().parent(); o; o = o->parent())
    if (auto* b = o->get<Button>(); b && b->live()) return b;
  return nullptr;
}

Button* buttonAt(Engine& engine, Vec2 p) {
  const auto list = drawList(engine);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto* w = dynamic_cast<Widget*>(*it);
    if (!w || w->alpha <= 0.0f) continue;
    if (!reachOf(*w).contains(p)) continue;
    if (auto* b = dynamic_cast<Button*>(w)) return b->interactable ? b : nullptr;
    // Other panels swallow touches so buttons beneath them do not fire.
    if (auto* panel = dynamic_cast<Panel*>(w)) {
      Button* owner = buttonBeneath(*panel);
      return owner && owner->interactable && owner->alpha > 0.0f ? owner : nullptr;
    }
  }
  return nullptr;
}

// Buttons the keyboard can reach: usable, visible and not covered by a panel or another button,
// and not key-driven already (turn and pause buttons have their own keys). In reading order.
std::vector<Button*> focusable(Engine& engine) {
  std::vector<Button*> out;
  for (Component* c : drawList(engine)) {
    auto* b = dynamic_cast<Button*>(c);
    if (!b || !b->interactable || !b->live() || b->alpha <= 0.0f || !b->keys.empty()) continue;
    // Runs the same hit test a touch at the button's centre would get, so a covered button is left
    // out.
    if (buttonAt(engine, rectOf(*b).center) != b) continue;
    out.push_back(b);
  }
  std::stable_sort(out.begin(), out.end(), [](const Button* x, const Button* y) {
    const Vec2 a = rectOf(*x).center;
    const Vec2 b = rectOf(*y).center;
    // Rows within 40 px read as one row, left to right.
    if (std::abs(a.y - b.y) > 40.0f) return a.y > b.y;
    return a.x < b.x;
  });
  return out;
}

bool isBackKey(int key) noexcept { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

// The back button a player sees on top: a panel's close rather than the screen's back beneath
// its shade. None while the topmost panel has no way back.
Button* topBack(Engine& engine) {
  const auto list = drawList(engine);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto* b = dynamic_cast<Button*>(*it);
    if (!b || !b->back || !b->interactable || !b->live() || b->alpha <= 0.0f) continue;
    if (buttonAt(engine, rectOf(*b).center) == b) return b;
  }
  return nullptr;
}

// Resolves the reference at release time, so a press whose object no longer resolves, or has lost
// its button, is dropped quietly.
void releaseRef(const ObjectRef& ref) {
  if (GameObject* o = ref.get())
    if (auto* b = o->get<Button>()) b->release();
}

}  // namespace

void Input::pointerDown(std::int64_t id, Vec2 pos) { queue_.push_back({Event::Kind::Down, id, pos, 0}); }
void Input::pointerUp(std::int64_t id) { queue_.push_back({Event::Kind::Up, id, {}, 0}); }
void Input::pointerMove(std::int64_t id, Vec2 pos) { queue_.push_back({Event::Kind::Move, id, pos, 0}); }
void Input::wheel(float notches) { queue_.push_back({Event::Kind::Wheel, 0, {0.0f, notches}, 0}); }

// Returns the total and resets it, so movement is handed out once and a second call without new
// events gives zero.
Vec2 Input::takeDrag() noexcept { return std::exchange(drag_, Vec2{}); }
float Input::takeWheel() noexcept { return std::exchange(wheel_, 0.0f); }

void Input::keyDown(int key) { queue_.push_back({Event::Kind::KeyDown, 0, {}, key}); }
void Input::keyUp(int key) { queue_.push_back({Event::Kind::KeyUp, 0, {}, key}); }
void Input::releaseAll() { queue_.push_back({Event::Kind::ReleaseAll, 0, {}, 0}); }

void Input::dispatch(Engine& engine) {
  auto events = std::move(queue_);
  queue_.clear();
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Kind::Down: {
        pointerAt_[e.id] = e.pos;
        if (pointerHolds_.contains(e.id)) break;
        if (Button* b = buttonAt(engine, e.pos)) {
          pointerHolds_[e.id] = ObjectRef(b->object());
          b->press();
          if (b->onPointer) b->onPointer(e.pos);
        }
        break;
      }
      case Event::Kind::Wheel:
        wheel_ += e.pos.y;
        break;
      case Event::Kind::Move: {
        if (auto at = pointerAt_.find(e.id); at != pointerAt_.end()) {
          drag_ = drag_ + (e.pos - at->second);
          at->second = e.pos;
        }
        if (auto it = pointerHolds_.find(e.id); it != pointerHolds_.end())
          if (GameObject* o = it->second.get())
            if (auto* b = o->get<Button>(); b && b->onPointer && b->live()) b->onPointer(e.pos);
        break;
      }
      case Event::Kind::Up: {
        pointerAt_.erase(e.id);
        if (auto it = pointerHolds_.find(e.id); it != pointerHolds_.end()) {
          const ObjectRef ref = it->second;
          pointerHolds_.erase(it);
          releaseRef(ref);
        }
        break;
      }
      case Event::Kind::KeyDown: {
        if (keyHolds_.contains(e.key)) break;
        if (focusKey(engine, e.key)) break;
        std::vector<ObjectRef> held;
        for (Component* c : drawList(engine)) {
          auto* b = dynamic_cast<Button*>(c);
          if (!b || !b->interactable) continue;
          if (std::find(b->keys.begin(), b->keys.end(), e.key) == b->keys.end()) continue;
          held.emplace_back(b->object());
          b->press();
        }
        if (held.empty() && isBackKey(e.key))
          if (Button* b = topBack(engine)) {
            held.emplace_back(b->object());
            b->press();
          }
        keyHolds_[e.key] = std::move(held);
        break;
      }
      case Event::Kind::KeyUp: {
        if (auto it = keyHolds_.find(e.key); it != keyHolds_.end()) {
          auto refs = std::move(it->second);
          keyHolds_.erase(it);
          for (const auto& r : refs) releaseRef(r);
        }
        break;
      }
      case Event::Kind::ReleaseAll: {
        pointerAt_.clear();
        auto pointers = std::move(pointerHolds_);
        pointerHolds_.clear();
        for (auto& [id, ref] : pointers) releaseRef(ref);
        auto keys = std::move(keyHolds_);
        keyHolds_.clear();
        for (auto& [key, refs] : keys)
          for (const auto& r : refs) releaseRef(r);
        break;
      }
    }
  }
}

void Input::setFocus(Button* b) {
  // The old button is cleared before the new one is set, so focusing the same button again leaves
  // it focused.
  if (GameObject* o = focused_.get())
    if (auto* old = o->get<Button>()) old->focused = false;
  focused_ = b ? ObjectRef(b->object()) : ObjectRef();
  if (b) b->focused = true;
}

// Returns true when the key was used up by focus handling; false lets dispatch() try the buttons'
// own bindings.
bool Input::focusKey(Engine& engine, int key) {
  const bool move = key == SDLK_TAB || key == SDLK_UP || key == SDLK_DOWN || key == SDLK_LEFT || key == SDLK_RIGHT;
  const bool confirm = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
  if (!move && !confirm) return false;
  // A button that holds this key (the turn buttons hold the arrows) keeps it.
  for (Component* c : drawList(engine))
    if (auto* b = dynamic_cast<Button*>(c); b && b->interactable && b->live() &&
                                            std::find(b->keys.begin(), b->keys.end(), key) != b->keys.end())
      return false;
  const std::vector<Button*> list = focusable(engine);
  if (list.empty()) {
    // With nothing left to focus, the old highlight is removed and the key is passed on.
    setFocus(nullptr);
    return false;
  }
  Button* current = nullptr;
  if (GameObject* o = focused_.get()) current = o->get<Button>();
  // The focused button may have been hidden, disabled or destroyed since the last key; it is then
  // not in the list and the focus starts over at the front.
  const auto at = std::find(list.begin(), list.end(), current);
  if (at == list.end()) {
    // The first key only shows where the focus starts.
    setFocus(list.front());
    return true;
  }
  if (confirm) {
    // Recorded like a bound key, so the matching KeyUp releases this button even if the focus has
    // moved by then.
    keyHolds_[key] = {ObjectRef(current->object())};
    current->press();
    return true;
  }
  // A button with onStep uses left and right to change its value, leaving up, down and tab to move
  // the focus.
  if ((key == SDLK_LEFT || key == SDLK_RIGHT) && current->onStep) {
    current->onStep(key == SDLK_RIGHT ? 1 : -1);
    return true;
  }
  const auto index = static_cast<std::size_t>(at - list.begin());
  const bool back = key == SDLK_UP || key == SDLK_LEFT;
  // Wraps at both ends: with four buttons, back from 0 gives (0 + 4 - 1) % 4 = 3 and forward from
  // 3 gives 0. Adding the size first keeps the unsigned index from dropping below zero.
  const std::size_t next = back ? (index + list.size() - 1) % list.size() : (index + 1) % list.size();
  setFocus(list[next]);
  return true;
}

}  // namespace hx
