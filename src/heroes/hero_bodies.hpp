#pragma once
// The eleven hero bodies: each its own shape, colours and glow, some with a trail.
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/widgets/sprite.hpp"

namespace hx {

struct HeroLook {
  Color body;
  Color accent;
  bool trail;
};

// Hero n's look (1..11); any other n reads as hero 1.
[[nodiscard]] const HeroLook& heroLook(int n);

// Adds hero n's body as a child "Car<n>" of `parent`, in units of the body's base radius. In the
// world it leaves a moving trail; on the canvas the trail is drawn as a short tail.
GameObject& addHeroLook(Scene& s, GameObject& parent, int n, Space space, int order);

}  // namespace hx
