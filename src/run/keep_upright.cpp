/*
 * Cancels the parent's world rotation each tick: a parent at 30 gives -30.
 */
#include "run/keep_upright.hpp"

#include "engine/core/game_object.hpp"

namespace hx {

void KeepUpright::tick() {
  const GameObject* parent = object().parent();
  object().localRotation = parent ? -parent->worldRotation() : 0.0f;
}

}  // namespace hx
