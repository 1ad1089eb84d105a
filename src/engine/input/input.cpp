#include "engine/input/input.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/widgets/draw_order.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {
namespace {

Button* buttonAt(Engine& engine, Vec2 p) {
  const auto list = drawList(engine);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto* w = dynamic_cast<Widget*>(*it);
    if (!w || w->alpha <= 0.0f) continue;
    if (!rectOf(*w).contains(p)) continue;
    if (auto* b = dynamic_cast<Button*>(w)) return b->interactable ? b : nullptr;
    // Panels swallow touches so buttons beneath them do not fire.
    if (dynamic_cast<Panel*>(w)) return nullptr;
  }
  return nullptr;
}

void releaseRef(const ObjectRef& ref) {
  if (GameObject* o = ref.get())
    if (auto* b = o->get<Button>()) b->release();
}

}  // namespace

void Input::pointerDown(std::int64_t id, Vec2 pos) { queue_.push_back({Event::Kind::Down, id, pos, 0}); }
void Input::pointerUp(std::int64_t id) { queue_.push_back({Event::Kind::Up, id, {}, 0}); }
void Input::pointerMove(std::int64_t id, Vec2 pos) { queue_.push_back({Event::Kind::Move, id, pos, 0}); }
void Input::wheel(float notches) { queue_.push_back({Event::Kind::Wheel, 0, {0.0f, notches}, 0}); }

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
        std::vector<ObjectRef> held;
        for (Component* c : drawList(engine)) {
          auto* b = dynamic_cast<Button*>(c);
          if (!b || !b->interactable) continue;
          if (std::find(b->keys.begin(), b->keys.end(), e.key) == b->keys.end()) continue;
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

}  // namespace hx
