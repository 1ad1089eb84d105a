#include "settings/volumes.hpp"

#include "core/keys.hpp"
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

}  // namespace

void MusicVolume::onCreate() {
  rr_ = engine().random().range(0, 11);
  auto* source = object().get<AudioSource>();
  if (!source) source = &object().add<AudioSource>();
  source->clip = audio[static_cast<std::size_t>(trackOf(rr_) - 1)];
  source->loop = true;
  source->play();
}

void MusicVolume::onStart() {
  Prefs& prefs = engine().prefs();
  if (!prefs.hasKey(keys::volume)) prefs.setFloat(keys::volume, 1.0f);
  musicVolume_ = prefs.getFloat(keys::volume);
  audioSrc_ = object().get<AudioSource>();
}

void MusicVolume::fixedStep() {
  musicVolume_ = engine().prefs().getFloat(keys::volume);
  if (audioSrc_) audioSrc_->setVolume(musicVolume_);
}

void SoundVolume::onCreate() {
  const float v = effectsVolume(engine());
  if (auto* source = object().get<AudioSource>()) source->setVolume(v);
}

void SoundVolume1::onCreate() { (void)effectsVolume(engine()); }

void SoundVolume1::fixedStep() {
  if (auto* source = object().get<AudioSource>()) source->setVolume(engine().prefs().getFloat(keys::svol));
}

}  // namespace hx
