#pragma once
// The recipe of each sound, before finishing; SoundBank turns them into clips.
#include <memory>

#include "engine/audio/synth_dsp.hpp"

namespace hx::recipes {

[[nodiscard]] dsp::Buffer turn();  // loops: exactly one second
[[nodiscard]] dsp::Buffer death();
[[nodiscard]] dsp::Buffer click();
[[nodiscard]] dsp::Buffer coin();
[[nodiscard]] dsp::Buffer powerUp();
[[nodiscard]] dsp::Buffer shield();
[[nodiscard]] dsp::Buffer shieldBreak();
[[nodiscard]] dsp::Buffer stage();
[[nodiscard]] dsp::Buffer newRecord();
[[nodiscard]] dsp::Buffer music();  // loops
[[nodiscard]] std::unique_ptr<dsp::LoopSource> musicSource();  // the same, a block at a time

}  // namespace hx::recipes
