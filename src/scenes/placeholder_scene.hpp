#pragma once
#include <string>

#include "engine/core/scene.hpp"

namespace hx {

// A clearly marked screen for a mode that is still being built, with a way back.
void buildPlaceholderScene(Scene& scene, std::string title, std::string note);

}  // namespace hx
