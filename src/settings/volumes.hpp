#pragma once
// The scene's music player and the effects volume on sound sources.
#include <array>
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"

namespace hx {

class AudioSource;

// Picks one of ten tracks when created (the first twice as likely) and follows "volume".
class MusicVolume : public Component {
 public:
  std::array<std::shared_ptr<const Clip>, 10> audio{};  // audio1 ... audio10

  // Runs before the rest of the scene starts.
  [[nodiscard]] int creationOrder() const noexcept override { return -100; }
  void onCreate() override;
  void onStart() override;
  void fixedStep() override;

  // The draw and the track it chose, 1 to 10 (tests).
  [[nodiscard]] int draw() const noexcept { return rr_; }
  [[nodiscard]] static int trackOf(int draw) noexcept { return draw <= 1 ? 1 : draw; }

 private:
  AudioSource* audioSrc_ = nullptr;
  float musicVolume_ = 1.0f;
  int rr_ = 0;
};

// Takes "svol" once, when created.
class SoundVolume : public Component {
 public:
  void onCreate() override;
};

// Follows "svol" at every fixed step (turn and button sounds).
class SoundVolume1 : public Component {
 public:
  void onCreate() override;
  void fixedStep() override;
};

}  // namespace hx
