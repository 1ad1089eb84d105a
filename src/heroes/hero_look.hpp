#pragma once
// The hero's body: what it looks like and the shape it touches with.
#include "engine/core/scene.hpp"

namespace hx {

// Base radius of the body before its scale of 3.
inline constexpr float kHeroRadius = 0.05f;

// Contact radius of the shield, in the body's frame: larger than the body so it meets a wall first.
inline constexpr float kShieldRadius = kHeroRadius * 1.45f;

// Creates the body under the turning root, at its origin, scale 3.
GameObject& makeHeroBody(Scene& s, GameObject& root);

// Creates the armour shield around the body, hidden. Its contacts are its own (no relay),
// and it is told before the body, so the wall piece it takes out never reaches the body.
GameObject& makeShield(Scene& s, GameObject& body);

}  // namespace hx
