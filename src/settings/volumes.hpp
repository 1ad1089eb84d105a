#pragma once
// The scene's music player and the effects volume on sound sources.
#include <array>
#include <memory>

#include "engine/audio/clip_bank.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class AudioSource;

// Picks one of ten tracks when created (the first twice as likely) and follows "volume".
// The tracks are named by clip id; the chosen one starts as soon as the bank has made it.
class MusicVolume : public Component {
 public:
  std::array<ClipId, 10> audio{};  // audio1 ... audio10

  // Runs before the rest of the scene starts.
  [[nodiscard]] int creationOrder() const noexcept override { return -100; }
  void onCreate() override;
  void onStart() override;
  void fixedStep() override;

  // The draw and the track it chose, 1 to 10 (tests).
  [[nodiscard]] int draw() const noexcept { return rr_; }
  [[nodiscard]] static int trackOf(int draw) noexcept { return draw <= 1 ? 1 : draw; }

 private:
  void startWhenReady();
  AudioSource* audioSrc_ = nullptr;
  float musicVolume_ = 1.0f;
  int rr_ = 0;
  bool waiting_ = false;
};

// Takes "svol" once, when created. `source` names the sound it governs (default: the object's
// first); the volume it sets is the sound's own level times "svol", so the mix keeps its balance.
class SoundVolume : public Component {
 public:
  Ref<AudioSource> source;
  void onCreate() override;
};

// Follows "svol" at every fixed step (the turn sound).
class SoundVolume1 : public Component {
 public:
  Ref<AudioSource> source;
  void onCreate() override;
  void fixedStep() override;

 private:
  float level_ = 1.0f;
};

// Every fire-and-forget effect (button clicks, coins, stings) at "svol", from the next fixed
// step on; like the sources' own volumes it stores the first-run 1. Lives on the screen
// manager, which outlives every scene.
class EffectsVolume : public Component {
 public:
  void onCreate() override;
  void fixedStep() override;
};

}  // namespace hx
