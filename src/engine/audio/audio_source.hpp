#pragma once
// A sound on an object: play from the start, stop, and whether it is playing.
// Keeps its own idea of playing so that silent (headless) runs behave the same.
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"

namespace hx {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(std::shared_ptr<const Clip> c, float vol, bool looping) : clip(std::move(c)), volume(vol), loop(looping) {}
  ~AudioSource() override;

  std::shared_ptr<const Clip> clip;
  float volume = 1.0f;
  bool loop = false;

  void play();
  void stop();
  [[nodiscard]] bool isPlaying() const noexcept { return playing_; }
  [[nodiscard]] int timesStarted() const noexcept { return started_; }
  void setVolume(float v);

  void tick() override;

 private:
  int voice_ = -1;
  bool playing_ = false;
  double startedAt_ = 0.0;
  int started_ = 0;
};

}  // namespace hx
