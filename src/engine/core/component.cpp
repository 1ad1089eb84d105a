/*
 * Links a component to its scene, engine and scheduler through its owner. Nothing here works
 * before GameObject::attach() has set owner_, so constructors must not call it.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace hx {

Scene& Component::scene() const noexcept { return owner_->scene(); }
Engine& Component::engine() const noexcept { return owner_->scene().engine(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is stored either way, but the hooks run only for a created component on an active
  // object.
  if (!created_ || !owner_->activeInHierarchy() || owner_->destroyed()) return;
  if (on)
    onEnable();
  else
    onDisable();
}

bool Component::live() const noexcept {
  return enabled_ && created_ && !owner_->destroyed() && owner_->activeInHierarchy();
}

void Component::scheduleOwn(std::function<void()> fn, float seconds) {
  Scene& s = scene();
  // The delay becomes an absolute game time, filed under the owner's id.
  s.scheduler().callAt(owner_->id(), s.engine().time().gameTime() + seconds, std::move(fn));
}

void Component::startRoutine(Routine routine) { scene().scheduler().start(owner_->id(), std::move(routine)); }

WaitSeconds Component::waitSeconds(float seconds) const {
  Scene& s = scene();
  return WaitSeconds{&s.scheduler(), owner_->id(), s.engine().time().gameTime() + seconds};
}

}  // namespace hx
