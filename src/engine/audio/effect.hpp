#pragma once
// Fire-and-forget sound effects from the clip bank.
#include "engine/audio/clip_bank.hpp"

namespace hx {

class Engine;

// Plays one of the bank's clips once, at `volume` of its own level (the level is set where the
// clip is made) times the effects volume; silent when the engine has no audio or no such clip.
void playEffect(Engine& engine, ClipId clip, float volume = 1.0f);

}  // namespace hx
