#pragma once
// The eleven-way show rule of the hero bodies and ticks: k in 1..11 shows the k-th object alone;
// any other k changes nothing.
#include <array>

#include "engine/core/game_object.hpp"

namespace hx {

inline constexpr int kHeroCount = 11;

using ElevenRefs = std::array<const ObjectRef*, kHeroCount>;

inline void showOneOf(const ElevenRefs& objects, int k) {
  if (k < 1 || k > kHeroCount) return;
  for (int i = 0; i < kHeroCount; ++i) {
    GameObject* o = objects[static_cast<std::size_t>(i)]->get();
    if (o && o->activeSelf() != (i + 1 == k)) o->setActive(i + 1 == k);
  }
}

}  // namespace hx
