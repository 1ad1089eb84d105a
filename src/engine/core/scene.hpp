#pragma once
// A scene: the objects it owns, their components in creation order, its timers and contacts.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/contacts/contact_world.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/tweens.hpp"

namespace hx {

class Engine;

// An object template: builds components and children onto a fresh root object.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};

class Scene {
 public:
  Scene(Engine& engine, std::string name, int index);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  [[nodiscard]] int index() const noexcept { return index_; }
  [[nodiscard]] Engine& engine() const noexcept { return *engine_; }
  [[nodiscard]] Scheduler& scheduler() noexcept { return scheduler_; }
  [[nodiscard]] Tweens& tweens() noexcept { return tweens_; }
  [[nodiscard]] ContactWorld& contacts() noexcept { return contacts_; }

  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Creates a copy of a template at a world position (or under a parent, at its origin).
  GameObject& instantiate(const Prefab& prefab, Vec2 position, GameObject* parent = nullptr);

  // First object with that name, active or not, that is not being destroyed.
  [[nodiscard]] GameObject* find(std::string_view name) const;
  [[nodiscard]] std::vector<GameObject*> findAll(std::string_view name) const;
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const noexcept { return objects_; }
  template <class T>
  [[nodiscard]] T* findComponent() const {
    for (auto* c : live_)
      if (auto* t = dynamic_cast<T*>(c); t && !t->object().destroyed()) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (auto* c : live_)
      if (auto* t = dynamic_cast<T*>(c); t && !t->object().destroyed()) out.push_back(t);
    return out;
  }

  // Components added between these two calls are created together, lowest creation order first.
  void beginBuild() noexcept { ++building_; }
  void endBuild();

  // Starts the components created since the last pass, before the frame's input reaches the
  // buttons: a button whose state a component sets at its start has it from the first press.
  void startPending();
  void runFixedStep();
  void runTicks();
  void runScheduled(double now);
  void runTweens(float gameSeconds);
  // Drops the objects destroyed during the frame, then carries out the moves asked for.
  void sweepDestroyed();

  // Moves a root object with its subtree, its pending calls, routines and tweens into another
  // scene (kept across loads). Like a destroy, it takes effect at the frame's sweep: the passes
  // of this frame walk the scene's lists as they were when the frame began.
  void moveTo(GameObject& root, Scene& target);

 private:
  friend class GameObject;
  void componentAdded(Component& c);
  void createComponent(Component& c);
  void runEach(void (Component::*hook)());
  void queueDestroy(GameObject& o) { destroyQueue_.push_back(&o); }
  [[nodiscard]] bool ownerAlive(ObjectId id) const;
  void carryOut(GameObject& root, Scene& target);

  Engine* engine_;
  std::string name_;
  int index_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> live_;       // created components, in creation order
  std::vector<Component*> unstarted_;  // created and not started yet (or started since), in order
  std::vector<Component*> pending_;
  std::vector<GameObject*> destroyQueue_;
  struct Move {
    GameObject* root;
    Scene* target;
  };
  std::vector<Move> moves_;
  Scheduler scheduler_;
  Tweens tweens_;
  ContactWorld contacts_;
  int building_ = 0;
};

}  // namespace hx
