#include "engine/audio/effect.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"

namespace hx {

void playEffect(Engine& engine, Sound sound, float volume) {
  Audio* audio = engine.audio();
  const SoundBank* bank = engine.sounds();
  if (!audio || !bank || !audio->hasDevice()) return;
  audio->play(bank->get(sound), volume, false);
}

}  // namespace hx
