#pragma once
// "Heroes": eleven hero cards to buy, level up and choose.
#include <string_view>

#include "engine/core/scene.hpp"

namespace hx {

inline constexpr std::string_view kHeroesScene = "Heroes";

void buildHeroesScene(Scene& s);

// The eleven bodies under `parent` on the canvas, `radius` pixels each, hero 1 shown; returns
// them in hero order for a NumberHerolob or NumberHerolob1.
std::array<GameObject*, 11> canvasHeroBodies(Scene& s, GameObject& parent, float radius, int order);

}  // namespace hx
