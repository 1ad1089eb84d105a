#pragma once
// The hero's body: what it looks like and the shape it touches with.
#include "engine/core/scene.hpp"

namespace hx {

// Base radius of the body before its scale of 3.
inline constexpr float kHeroRadius = 0.05f;

// Creates the body under the turning root, at its origin, scale 3.
GameObject& makeHeroBody(Scene& s, GameObject& root);

}  // namespace hx
