/*
 * The music player draws its track when created, then at each fixed step retries the start until
 * audio and clip are there, and copies the stored volume to its source. The effects classes share
 * effectsVolume, which stores 1 on a first run before they read the key.
 */
#include "settings/volumes.hpp"

#include "core/keys.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
namespace {

float effectsVolume(Engine& e) {
  Prefs& prefs = e.prefs();
  if (!prefs.hasKey(keys::svol)) prefs.setFloat(keys::svol, 1.0f);
  return prefs.getFloat(keys::svol);
}

// Fills an empty reference with the object's own source and keeps it for later calls; the result
// is null when there is none.
AudioSource* governed(Ref<AudioSource>& source, GameObject& o) {
  if (!source.get()) source = o.get<AudioSource>();
  return source.get();
}

}  // namespace

void MusicVolume::onCreate() {
  rr_ = engine().random().range(0, 11);
  auto* source = object().get<AudioSource>();
  if (!source) source = &object().add<AudioSource>();
  source->loop = true;
  waiting_ = true;
  startWhenReady();
}

void MusicVolume::startWhenReady() {
  if (!waiting_) return;
  const Audio* a = engine().audio();
  if (!a) return;  // the device opens after the first frame
  auto* source = object().get<AudioSource>();
  if (!a->hasDevice() || !engine().sounds()) {
    // Silent runs make no music at all.
    waiting_ = false;
    if (source) source->play();
    return;
  }
  auto clip = engine().sounds()->getSoon(audio[static_cast<std::size_t>(trackOf(rr_) - 1)]);
  // waiting_ is still set here, so the next fixed step asks for the clip again.
  if (!source || !clip) return;
  waiting_ = false;
  source->clip = std::move(clip);
  source->volume = engine().prefs().getFloat(keys::volume);
  source->play();
}

void MusicVolume::onStart() {
  Prefs& prefs = engine().prefs();
  if (!prefs.hasKey(keys::volume)) prefs.setFloat(keys::volume, 1.0f);
  musicVolume_ = prefs.getFloat(keys::volume);
  audioSrc_ = object().get<AudioSource>();
}

void MusicVolume::fixedStep() {
  startWhenReady();
  musicVolume_ = engine().prefs().getFloat(keys::volume);
  if (audioSrc_) audioSrc_->setVolume(musicVolume_);
}

void SoundVolume::onCreate() {
  const float v = effectsVolume(engine());
  if (AudioSource* a = governed(source, object())) a->setVolume(a->volume * v);
}

void SoundVolume1::onCreate() {
  (void)effectsVolume(engine());
  // Keeps the unscaled level: scaling the current volume at every step would compound, taking 0.8
  // at "svol" 0.5 to 0.4, then 0.2 and on.
  if (AudioSource* a = governed(source, object())) level_ = a->volume;
}

void SoundVolume1::fixedStep() {
  if (AudioSource* a = governed(source, object())) a->setVolume(level_ * engine().prefs().getFloat(keys::svol));
}

void EffectsVolume::onCreate() {
  (void)effectsVolume(engine());
  // Applies the stored volume at once instead of leaving it to the first fixed step.
  fixedStep();
}

void EffectsVolume::fixedStep() { engine().effectsVolume = engine().prefs().getFloat(keys::svol); }

}  // namespace hx
