#pragma once
// The audio service: plays clips on a handful of voices plus one music channel.
// Without a device (headless, or none could be opened) it is silent: every call
// still works and does nothing, so the game never has to ask.
// All calls belong on the main thread.
#include <memory>

#include "engine/audio/clip.hpp"

namespace hx {

class Audio {
 public:
  // Voices for effects; the music has a channel of its own on top.
  static constexpr int kVoices = 16;

  // wantDevice false gives the silent service straight away. When a wanted
  // device cannot be opened, one line goes to stderr and the service is silent.
  [[nodiscard]] static std::unique_ptr<Audio> open(bool wantDevice);

  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Starts the clip on a free voice and returns its id (>= 0), or -1 when
  // silent, the clip is null or empty, or every voice is busy. The clip is kept
  // alive while it plays. Volumes are 0..1 (clamped).
  int play(std::shared_ptr<const Clip> clip, float volume, bool loop);
  // Fades the voice out over a few milliseconds; it counts as stopped at once.
  // Ids of voices that already ended (or -1) are ignored, never another voice.
  void stop(int voice);
  [[nodiscard]] bool isPlaying(int voice) const;
  void setVoiceVolume(int voice, float volume);

  // Music loops on its own channel; a new track replaces the old one.
  void playMusic(std::shared_ptr<const Clip> clip, float volume);
  void setMusicVolume(float volume);
  void stopMusic();

  [[nodiscard]] bool hasDevice() const noexcept;

 private:
  struct Device;
  explicit Audio(std::unique_ptr<Device> device);
  std::unique_ptr<Device> device_;  // null when silent
};

}  // namespace hx
