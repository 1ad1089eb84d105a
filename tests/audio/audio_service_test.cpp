#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "engine/audio/audio.hpp"

namespace hx {
namespace {

std::shared_ptr<const Clip> tone(std::size_t samples) {
  Clip c;
  c.pcm.resize(samples);
  for (std::size_t i = 0; i < samples; ++i)
    c.pcm[i] = static_cast<std::int16_t>(((i / 50) % 2 == 0) ? 3000 : -3000);
  return std::make_shared<const Clip>(std::move(c));
}

TEST(AudioService, SilentServiceAcceptsEveryCall) {
  const auto audio = Audio::open(false);
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->hasDevice());
  const auto clip = tone(4410);
  EXPECT_EQ(audio->play(clip, 1.0f, false), -1);
  EXPECT_EQ(audio->play(clip, 0.5f, true), -1);
  EXPECT_EQ(audio->play(nullptr, 1.0f, false), -1);
  for (const int voice : {-1, 0, 1, 17, std::numeric_limits<int>::max()}) {
    EXPECT_FALSE(audio->isPlaying(voice));
    audio->stop(voice);
    audio->setVoiceVolume(voice, 0.3f);
  }
  audio->playMusic(clip, 0.5f);
  audio->setMusicVolume(std::numeric_limits<float>::quiet_NaN());
  audio->stopMusic();
  audio->playMusic(nullptr, 1.0f);
}

// The device tests use SDL's dummy driver: a real mixer with no speaker.
class AudioDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio_ = Audio::open(true);
    if (!audio_->hasDevice()) GTEST_SKIP() << "no dummy audio driver here";
  }
  std::unique_ptr<Audio> audio_;
};

TEST_F(AudioDevice, VoicesStopAloneAndStaleIdsTouchNothing) {
  const auto clip = tone(44100);
  audio_->playMusic(clip, 0.4f);  // the music must not take an effect voice
  std::vector<int> voices;
  for (int i = 0; i < Audio::kVoices; ++i) {
    const int v = audio_->play(clip, 0.5f, true);
    ASSERT_GE(v, 0) << "voice " << i;
    voices.push_back(v);
  }
  EXPECT_EQ(audio_->play(clip, 1.0f, false), -1) << "every voice is busy";
  for (const int v : voices) EXPECT_TRUE(audio_->isPlaying(v));

  audio_->stop(voices[3]);
  EXPECT_FALSE(audio_->isPlaying(voices[3]));
  EXPECT_TRUE(audio_->isPlaying(voices[2]));
  EXPECT_TRUE(audio_->isPlaying(voices[4]));

  // Once the fade has run out, the freed voice is reused under a new id.
  int reused = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (reused < 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    reused = audio_->play(clip, 0.5f, true);
  }
  ASSERT_GE(reused, 0);
  EXPECT_NE(reused, voices[3]);
  audio_->stop(voices[3]);  // stale: must not reach the new voice
  audio_->setVoiceVolume(voices[3], 0.0f);
  EXPECT_TRUE(audio_->isPlaying(reused));
  audio_->stopMusic();
}

TEST_F(AudioDevice, ClipStaysAliveWhilePlaying) {
  auto clip = tone(44100);
  const std::weak_ptr<const Clip> watch = clip;
  const int v = audio_->play(std::move(clip), 1.0f, true);
  ASSERT_GE(v, 0);
  EXPECT_FALSE(watch.expired());
  audio_->playMusic(tone(22050), 1.0f);
  audio_.reset();  // closing the device lets go of everything
  EXPECT_TRUE(watch.expired());
}

TEST_F(AudioDevice, NothingToPlayGivesNoVoice) {
  EXPECT_EQ(audio_->play(nullptr, 1.0f, false), -1);
  EXPECT_EQ(audio_->play(std::make_shared<const Clip>(), 1.0f, false), -1);
  EXPECT_FALSE(audio_->isPlaying(-1));
  EXPECT_FALSE(audio_->isPlaying(0));  // nothing ever started
  audio_->playMusic(std::make_shared<const Clip>(), 1.0f);
}

}  // namespace
}  // namespace hx
