#pragma once
// The tutorial of "Menu 1": five illustrated steps driven by the stored step "tut", the
// language buttons that open at step 3, and a last button that leaves for "Menu". Opened again
// once "tut" is past the first step (HOW TO PLAY), it replays every step from the first.
#include "engine/core/scene.hpp"

namespace hx {

class Tutoriall;

inline constexpr int kTutorialSteps = 5;

// Builds the step card centred at `at`.
Tutoriall& buildTutorialSteps(Scene& s, Vec2 at);

}  // namespace hx
