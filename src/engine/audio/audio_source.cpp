/*
 * Plays one clip through the audio service, holding the id of its current voice and its own
 * playing flag. The flag does not depend on getting a voice, so playback has a beginning and an
 * end even in silence.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"

namespace hx {

AudioSource::~AudioSource() {
  if (voice_ >= 0 && owner()) {
    if (Audio* a = engine().audio()) a->stop(voice_);
  }
}

void AudioSource::play() {
  Audio* a = engine().audio();
  // Without this a restart would leave the old voice sounding with its id lost.
  if (a && voice_ >= 0) a->stop(voice_);
  voice_ = a ? a->play(clip, volume, loop) : -1;
  playing_ = clip != nullptr;
  startedAt_ = engine().time().realTime();
  ++started_;
}

void AudioSource::stop() {
  if (Audio* a = engine().audio(); a && voice_ >= 0) a->stop(voice_);
  voice_ = -1;
  playing_ = false;
}

void AudioSource::setVolume(float v) {
  volume = v;
  if (Audio* a = engine().audio(); a && voice_ >= 0) a->setVoiceVolume(voice_, v);
}

void AudioSource::tick() {
  // A loop asked for before the device was there starts once it is.
  if (playing_ && loop && voice_ < 0 && clip) {
    if (Audio* a = engine().audio(); a && a->hasDevice()) voice_ = a->play(clip, volume, true);
  }
  // The clock ends a one-shot, not the mixer: a 2 s clip counts as playing for 2 s even without a
  // voice.
  if (playing_ && !loop && clip && engine().time().realTime() - startedAt_ >= static_cast<double>(clip->seconds()))
    playing_ = false;
}

}  // namespace hx
