#pragma once
// Behaviour attached to a scene object. The engine calls the hooks; game code overrides them.
#include <string_view>

#include "engine/core/routine.hpp"
#include "engine/core/scheduler.hpp"

namespace hx {

class Engine;
class GameObject;
class Scene;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // When the object is first active (a hidden object creates its components when first shown).
  virtual void onCreate() {}
  // Before the first frame tick or fixed step.
  virtual void onStart() {}
  virtual void tick() {}
  virtual void fixedStep() {}
  // A trigger contact with another object has begun.
  virtual void onTrigger(GameObject& /*other*/) {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  // The window or app lost or regained focus (went to the background and back).
  virtual void onAppFocus(bool /*hasFocus*/) {}
  // Lower values are created first within a scene.
  [[nodiscard]] virtual int creationOrder() const noexcept { return 0; }

  [[nodiscard]] GameObject& object() const noexcept { return *owner_; }
  [[nodiscard]] GameObject* owner() const noexcept { return owner_; }
  [[nodiscard]] Scene& scene() const noexcept;
  [[nodiscard]] Engine& engine() const noexcept;

  [[nodiscard]] bool enabled() const noexcept { return enabled_; }
  void setEnabled(bool on);
  // Enabled, created and on an object that is active and not being destroyed.
  [[nodiscard]] bool live() const noexcept;

 protected:
  // Calls one of the component's own operations after `seconds` of game time.
  template <class Self>
  void callLater(void (Self::*method)(), float seconds) {
    auto* self = static_cast<Self*>(this);
    scheduleOwn([self, method] { (self->*method)(); }, seconds);
  }
  void startRoutine(Routine routine);
  [[nodiscard]] WaitSeconds waitSeconds(float seconds) const;

 private:
  friend class GameObject;
  friend class Scene;
  void scheduleOwn(std::function<void()> fn, float seconds);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
};

}  // namespace hx
