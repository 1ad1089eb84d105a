#pragma once
// The tutorial of "Menu 1": five illustrated steps driven by the stored step "tut", the
// language buttons that open at step 3, and a last button that leaves for "Menu".
#include "engine/core/scene.hpp"

namespace hx {

inline constexpr int kTutorialSteps = 5;

// Builds the step card centred at `at`.
void buildTutorialSteps(Scene& s, Vec2 at);

}  // namespace hx
