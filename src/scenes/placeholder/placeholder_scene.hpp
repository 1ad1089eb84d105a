#pragma once
#include "engine/core/scene.hpp"
#include "scenes/placeholder/placeholder_texts.hpp"

namespace hx {

// A clearly marked screen for a mode that is still being built, with a way back. `number`
// fills the "{}" of the title and note (the bonus level's world).
void buildPlaceholderScene(Scene& scene, PlaceholderText title, PlaceholderText note, int number = 0);

}  // namespace hx
