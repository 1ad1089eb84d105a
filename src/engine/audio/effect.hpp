#pragma once
// Fire-and-forget sound effects from the clip bank.
#include "engine/audio/clip_bank.hpp"

namespace hx {

class Engine;

// Plays one of the bank's clips once; silent when the engine has no audio or no such clip.
void playEffect(Engine& engine, ClipId clip, float volume);

}  // namespace hx
