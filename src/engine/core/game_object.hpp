#pragma once
// A scene object: name, tag, activity, transform and components.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scheduler.hpp"

namespace hx {

class Scene;
class GameObject;

// Every live object of the engine by id; refs look objects up here.
class ObjectRegistry {
 public:
  [[nodiscard]] GameObject* find(ObjectId id) const noexcept;
  ObjectId add(GameObject& o);
  void remove(ObjectId id) noexcept;
  [[nodiscard]] std::size_t size() const noexcept { return objects_.size(); }

 private:
  std::unordered_map<ObjectId, GameObject*> objects_;
  ObjectId next_ = 1;
};

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  [[nodiscard]] ObjectId id() const noexcept { return id_; }
  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  [[nodiscard]] const std::string& tag() const noexcept { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] Scene& scene() const noexcept { return *scene_; }

  // Hierarchy. Children are owned by the scene, not by their parent.
  [[nodiscard]] GameObject* parent() const noexcept { return parent_; }
  [[nodiscard]] const std::vector<GameObject*>& children() const noexcept { return children_; }
  void setParent(GameObject* parent, bool keepWorldPosition = false);
  [[nodiscard]] GameObject* child(std::string_view name) const;

  // Local transform; rotation is about z in degrees.
  Vec2 localPosition{};
  float localRotation = 0.0f;
  Vec3 localScale{1.0f, 1.0f, 1.0f};

  [[nodiscard]] Affine localMatrix() const noexcept;
  [[nodiscard]] Affine worldMatrix() const noexcept;
  [[nodiscard]] Vec2 worldPosition() const noexcept;
  void setWorldPosition(Vec2 p) noexcept;
  [[nodiscard]] float worldRotation() const noexcept;
  // Turns the object about a world point, moving and rotating it.
  void rotateAround(Vec2 point, float degrees) noexcept;

  // Activity.
  void setActive(bool active);
  [[nodiscard]] bool activeSelf() const noexcept { return active_; }
  [[nodiscard]] bool activeInHierarchy() const noexcept;
  // Destruction takes effect at the end of the frame, with all children.
  void destroy();
  [[nodiscard]] bool destroyed() const noexcept { return destroyRequested_; }
  // Kept across scene loads (with its children).
  void keepAcrossLoads();

  template <class T, class... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  [[nodiscard]] T* get() const noexcept {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] T* getInChildren() const noexcept {
    if (auto* t = get<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getInChildren<T>()) return t;
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept { return components_; }

 private:
  friend class Scene;
  void attach(std::unique_ptr<Component> c);
  void notifyActiveChanged(bool nowActive);
  void markDestroyed();

  Scene* scene_;
  ObjectId id_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool destroyRequested_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A reference to an object that knows when the object is gone.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* o);  // NOLINT(google-explicit-constructor): refs are made from objects all the time
  ObjectRef(GameObject& o) : ObjectRef(&o) {}  // NOLINT(google-explicit-constructor)
  [[nodiscard]] GameObject* get() const noexcept;
  // The object's component of type T; null when either is gone.
  template <class T>
  [[nodiscard]] T* get() const {
    GameObject* o = get();
    return o ? o->get<T>() : nullptr;
  }
  [[nodiscard]] GameObject* operator->() const noexcept { return get(); }
  explicit operator bool() const noexcept { return get() != nullptr; }
  [[nodiscard]] ObjectId id() const noexcept { return id_; }
  // Shows or hides the object if it still exists.
  void setActive(bool on) const;
  void destroy() const;

 private:
  const ObjectRegistry* registry_ = nullptr;
  ObjectId id_ = 0;
};

// A reference to one component; empty once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c) : obj_(c ? &c->object() : nullptr), component_(c) {}  // NOLINT(google-explicit-constructor)
  Ref(T& c) : Ref(&c) {}                                          // NOLINT(google-explicit-constructor)
  // Components live exactly as long as their object, so a live object means a live component.
  [[nodiscard]] T* get() const noexcept { return obj_.get() ? component_ : nullptr; }
  [[nodiscard]] T* operator->() const noexcept { return get(); }
  explicit operator bool() const noexcept { return get() != nullptr; }

 private:
  ObjectRef obj_;
  T* component_ = nullptr;
};

}  // namespace hx
