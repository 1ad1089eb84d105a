#pragma once
// Fire-and-forget sound effects from the sound bank.
#include "engine/audio/synth.hpp"

namespace hx {

class Engine;

// Plays one of the bank's sounds once; silent when the engine has no audio.
void playEffect(Engine& engine, Sound sound, float volume);

}  // namespace hx
