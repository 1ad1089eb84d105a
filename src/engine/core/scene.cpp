/*
 * Owns a scene's objects and takes their components through creation, start, fixed steps, ticks
 * and removal. A new component is created at once or, during a build, waits in pending_ for the
 * outermost endBuild. Creation enters it in live_ and unstarted_, and whichever of startPending
 * and runEach reaches it first starts it, with started_ preventing a second start. Destroyed
 * objects and moves are queued until sweepDestroyed, because the lists hold raw pointers into what
 * objects_ owns.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/contacts/collider.hpp"
#include "engine/core/engine.hpp"

namespace hx {

Scene::Scene(Engine& engine, std::string name, int index)
    : engine_(&engine), name_(std::move(name)), index_(index), tweens_(engine.tweenIds()) {}

Scene::~Scene() {
  // Timers and tweens go while the objects still exist, so whatever a callback or routine frame
  // releases on its way out can still reach them.
  scheduler_.clear();
  tweens_.clear();
  live_.clear();
  unstarted_.clear();
  pending_.clear();
  // Children before parents is not needed: objects hold no owning links to each other.
  objects_.clear();
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  // Each object is boxed, so the returned reference stays valid when objects_ grows.
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  if (parent) o.setParent(parent);
  return o;
}

GameObject& Scene::instantiate(const Prefab& prefab, Vec2 position, GameObject* parent) {
  // The build opens before the root exists, so no component the template adds is created until the
  // root has its position and the template has finished.
  beginBuild();
  GameObject& root = create(prefab.name, parent);
  if (parent)
    root.localPosition = {};
  else
    root.localPosition = position;
  if (prefab.build) prefab.build(root);
  endBuild();
  return root;
}

GameObject* Scene::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->name() == name && !o->destroyed()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::findAll(std::string_view name) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->name() == name && !o->destroyed()) out.push_back(o.get());
  return out;
}

void Scene::componentAdded(Component& c) {
  if (building_ > 0) {
    pending_.push_back(&c);
  } else if (c.owner_->activeInHierarchy() && !c.owner_->destroyed()) {
    createComponent(c);
  }
}

void Scene::createComponent(Component& c) {
  // The flag is set before onCreate runs, so a call that comes back here from inside the hook does
  // nothing.
  if (c.created_) return;
  c.created_ = true;
  live_.push_back(&c);
  unstarted_.push_back(&c);
  c.onCreate();
  // Tested after onCreate, which may itself have disabled the component or deactivated or
  // destroyed its owner.
  if (c.enabled_ && c.owner_->activeInHierarchy() && !c.owner_->destroyed()) c.onEnable();
}

void Scene::endBuild() {
  // Builds nest: a template that instantiates another takes building_ to 2, and the inner call
  // only brings it back to 1. The outer one creates everything.
  if (--building_ > 0) return;
  // The batch is taken out first because onCreate may add components or open another build, which
  // would change pending_ during the loop.
  auto batch = std::move(pending_);
  pending_.clear();
  std::stable_sort(batch.begin(), batch.end(),
                   [](const Component* a, const Component* b) { return a->creationOrder() < b->creationOrder(); });
  // The owner is checked at each component's turn, since an earlier onCreate may have deactivated
  // or destroyed it.
  for (Component* c : batch)
    if (c->owner_->activeInHierarchy() && !c->owner_->destroyed()) createComponent(*c);
}

void Scene::runEach(void (Component::*hook)()) {
  // Components created during this pass are appended and wait for the next one.
  const std::size_t n = live_.size();
  // Walks by index because a hook may append to live_ and reallocate it. A component whose onStart
  // leaves it not live skips the hook.
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!c->live()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->onStart();
      if (!c->live()) continue;
    }
    if (hook) (c->*hook)();
  }
}

void Scene::startPending() {
  // Only the components not started yet: most frames there are none. One that is not live
  // waits here for the pass after it becomes live; one a tick or step started is dropped.
  const std::size_t n = unstarted_.size();
  // Waiting components are packed to the front in order. If of four entries only the second and
  // fourth wait, they move to slots 0 and 1 and slots 2 and 3 are erased; entries appended during
  // the loop, from slot 4 on, stay.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = unstarted_[i];  // by index: a start may create components, which wait their turn
    if (c->started_) continue;
    if (!c->live()) {
      unstarted_[kept++] = c;
      continue;
    }
    c->started_ = true;
    c->onStart();
  }
  unstarted_.erase(unstarted_.begin() + static_cast<std::ptrdiff_t>(kept),
                   unstarted_.begin() + static_cast<std::ptrdiff_t>(n));
}

void Scene::runFixedStep() {
  // Components go first, so what they change in this step is in place when the contacts are worked
  // out.
  runEach(&Component::fixedStep);
  contacts_.step();
}

void Scene::runTicks() { runEach(&Component::tick); }

bool Scene::ownerAlive(ObjectId id) const {
  const GameObject* o = engine_->objects().find(id);
  return o != nullptr && !o->destroyed();
}

// Objects destroyed earlier in the frame are swept after these; their work must not run meanwhile.
void Scene::runTweens(float gameSeconds) {
  tweens_.advance(gameSeconds, [this](ObjectId id) { return ownerAlive(id); });
}

void Scene::runScheduled(double now) {
  scheduler_.run(now, [this](ObjectId id) { return ownerAlive(id); });
}

void Scene::sweepDestroyed() {
  if (destroyQueue_.empty() && moves_.empty()) return;
  // An object destroyed after it was asked to move goes with the others, not to the target.
  auto moves = std::move(moves_);
  moves_.clear();
  // The flags must be read here, while the objects still exist; after the erase further down these
  // pointers would dangle.
  std::erase_if(moves, [](const Move& m) { return m.root->destroyed(); });
  if (!destroyQueue_.empty()) {
    auto roots = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* root : roots) {
      // Only a surviving parent needs its child list mended; a destroyed one goes together with
      // its list.
      if (root->parent_ && !root->parent_->destroyed()) std::erase(root->parent_->children_, root);
    }
    for (const auto& o : objects_) {
      if (!o->destroyed()) continue;
      scheduler_.dropOwner(o->id());
      tweens_.dropOwner(o->id());
      for (const auto& comp : o->components_)
        if (auto* col = dynamic_cast<Collider*>(comp.get())) contacts_.remove(*col);
    }
    // These lists must be filtered before objects_ is, because the test reads the component and
    // its owner.
    std::erase_if(live_, [](const Component* c) { return c->owner_->destroyed(); });
    std::erase_if(unstarted_, [](const Component* c) { return c->owner_->destroyed(); });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed(); });
  }
  // Destroyed children have been unlinked from surviving parents by now, so only survivors are
  // carried along.
  for (const Move& m : moves) carryOut(*m.root, *m.target);
}

void Scene::moveTo(GameObject& root, Scene& target) {
  if (&target == this) return;
  // One entry per root: a later request replaces the target, so the last one wins.
  for (Move& m : moves_) {
    if (m.root == &root) {
      m.target = &target;
      return;
    }
  }
  moves_.push_back({&root, &target});
}

void Scene::carryOut(GameObject& root, Scene& target) {
  std::vector<GameObject*> subtree{&root};
  // The list grows while it is walked by index, which puts parents ahead of their children in the
  // target too.
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
  std::vector<ObjectId> ids;
  ids.reserve(subtree.size());
  for (GameObject* o : subtree) ids.push_back(o->id());
  scheduler_.moveOwners(ids, target.scheduler_);
  tweens_.moveOwners(ids, target.tweens_);
  for (GameObject* o : subtree) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    // An object may already have left with an earlier move, as when a child and then its parent
    // were both asked to move.
    if (it == objects_.end()) continue;
    target.objects_.push_back(std::move(*it));
    objects_.erase(it);
    o->scene_ = &target;
    for (const auto& comp : o->components_) {
      Component* c = comp.get();
      // The erase count tells which lists held the component, so it joins just the same ones in
      // the target, at their ends.
      if (std::erase(live_, c) > 0) target.live_.push_back(c);
      if (std::erase(unstarted_, c) > 0) target.unstarted_.push_back(c);
      if (std::erase(pending_, c) > 0) target.pending_.push_back(c);
      if (auto* col = dynamic_cast<Collider*>(c)) {
        contacts_.remove(*col);
        if (c->created_) target.contacts_.add(*col);
      }
    }
  }
}

}  // namespace hx
