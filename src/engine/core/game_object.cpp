/*
 * Scene objects, their hierarchy and the references to them. Each object registers under an id
 * when constructed and leaves the registry when destroyed, which lets an ObjectRef find out that
 * its target is gone. World transforms are not cached but computed by walking up the parents.
 * Activity changes and destruction marks travel the other way, down through the children.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace hx {

GameObject* ObjectRegistry::find(ObjectId id) const noexcept {
  const auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : it->second;
}

ObjectId ObjectRegistry::add(GameObject& o) {
  // Ids count up from 1 and are not reused, so a stale ref cannot find a newer object; 0 belongs
  // to empty refs.
  const ObjectId id = next_++;
  objects_.emplace(id, &o);
  return id;
}

void ObjectRegistry::remove(ObjectId id) noexcept { objects_.erase(id); }

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), id_(scene.engine().objects().add(*this)), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go first, while the object is still whole.
  components_.clear();
  scene_->engine().objects().remove(id_);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
  // Taken before relinking, as worldMatrix() follows parent_.
  const Affine world = worldMatrix();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    // Only the position is preserved; local rotation and scale stay as they are. An object at
    // world x = 10 put under an unrotated, unscaled parent at x = 4 gets local x = 6.
    const Affine local = (parent_ ? parent_->worldMatrix().inverse() : Affine{}) * world;
    localPosition = {local.tx, local.ty};
  }
}

GameObject* GameObject::child(std::string_view name) const {
  for (auto* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Affine GameObject::localMatrix() const noexcept {
  return Affine::trs(localPosition, localRotation, {localScale.x, localScale.y});
}

Affine GameObject::worldMatrix() const noexcept {
  Affine m = localMatrix();
  // Each parent multiplies from the left, so the object's own transform applies first and the
  // root's last.
  for (const GameObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vec2 GameObject::worldPosition() const noexcept {
  const Affine m = worldMatrix();
  return {m.tx, m.ty};
}

void GameObject::setWorldPosition(Vec2 p) noexcept {
  localPosition = parent_ ? parent_->worldMatrix().inverse().apply(p) : p;
}

// Adds up the angles along the chain; scale, mirroring included, has no part in it.
float GameObject::worldRotation() const noexcept {
  float r = localRotation;
  for (const GameObject* p = parent_; p; p = p->parent_) r += p->localRotation;
  return r;
}

void GameObject::rotateAround(Vec2 point, float degrees) noexcept {
  const Vec2 world = worldPosition();
  setWorldPosition(point + rotated(world - point, degrees));
  localRotation += degrees;
}

bool GameObject::activeInHierarchy() const noexcept {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  const bool wasActive = activeInHierarchy();
  active_ = active;
  const bool nowActive = activeInHierarchy();
  // Under a hidden parent both values are false, so only the flag changes and no hook runs.
  if (wasActive != nowActive) notifyActiveChanged(nowActive);
}

void GameObject::notifyActiveChanged(bool nowActive) {
  if (destroyRequested_) return;
  // By index, because a hook may add components and make the vector grow.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (nowActive) {
      if (!c.created_) {
        // During a scene build, creation is not done here.
        if (scene_->building_ == 0) scene_->createComponent(c);
      } else if (c.enabled_) {
        c.onEnable();
      }
    } else if (c.created_ && c.enabled_) {
      c.onDisable();
    }
  }
  // Children whose own flag is off stay as they were.
  const auto kids = children_;
  // Walks a copy, since hooks may reparent children.
  for (auto* ch : kids)
    if (ch->active_) ch->notifyActiveChanged(nowActive);
}

void GameObject::destroy() {
  if (destroyRequested_) return;
  // The whole subtree is marked at once, so refs to it read as null and its components stop being
  // live within this frame. Only the root of the subtree is queued.
  markDestroyed();
  scene_->queueDestroy(*this);
}

void GameObject::markDestroyed() {
  destroyRequested_ = true;
  for (auto* ch : children_) ch->markDestroyed();
}

void GameObject::keepAcrossLoads() {
  // Detached first, because the parent stays behind in the old scene.
  if (parent_) setParent(nullptr, true);
  Scene& target = scene_->engine().persistentScene();
  if (scene_ != &target) scene_->moveTo(*this, target);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // Set before the scene is told, since a component reaches its scene through owner_.
  ref.owner_ = this;
  components_.push_back(std::move(c));
  scene_->componentAdded(ref);
}

ObjectRef::ObjectRef(GameObject* o)
    : registry_(o ? &o->scene().engine().objects() : nullptr), id_(o ? o->id() : 0) {}

GameObject* ObjectRef::get() const noexcept {
  if (!registry_) return nullptr;
  GameObject* o = registry_->find(id_);
  // An object waiting to be swept already counts as gone.
  return o && !o->destroyed() ? o : nullptr;
}

void ObjectRef::setActive(bool on) const {
  if (auto* o = get()) o->setActive(on);
}

void ObjectRef::destroy() const {
  if (auto* o = get()) o->destroy();
}

}  // namespace hx
