/*
 * Plays a bank clip once through the engine's audio; the device is checked before the lookup, so a
 * silent run makes no clip here.
 */
#include "engine/audio/effect.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"

namespace hx {

void playEffect(Engine& engine, ClipId clip, float volume) {
  Audio* audio = engine.audio();
  const ClipBank* bank = engine.sounds();
  if (!audio || !bank || !audio->hasDevice()) return;
  if (auto c = bank->get(clip)) audio->play(std::move(c), volume * engine.effectsVolume, false);
}

}  // namespace hx
