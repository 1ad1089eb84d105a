#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include <SDL_mixer.h>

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

// 441 samples rising by fifty, never zero: what leaves the mixer can be lined up against it.
std::int16_t rampAt(std::size_t i) { return static_cast<std::int16_t>((i % 441 + 1) * 50); }

class Ramp final : public PcmLoop {
 public:
  void read(std::span<std::int16_t> out) override {
    for (auto& v : out) v = rampAt(at_++);
  }

 private:
  std::size_t at_ = 0;
};

std::shared_ptr<const Clip> streamedRamp() {
  Clip c;
  c.stream = [] { return std::make_unique<Ramp>(); };
  c.streamLength = 441;
  return std::make_shared<const Clip>(std::move(c));
}

// A clip played once is mixed from its own samples, a looping clip is streamed, and a clip made
// as it plays comes from its worker: what leaves the mixer must still be the clip, sample for
// sample on every side, (round and round) from its first sample.
TEST_F(AudioDevice, LoopingClipPlaysItsOwnSamplesRoundAndRound) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  if (rate != 44100 || format != AUDIO_S16SYS) GTEST_SKIP() << "the device converts";
  const auto side = static_cast<std::size_t>(channels);
  Clip ramp;
  for (std::size_t i = 0; i < 441; ++i) ramp.pcm.push_back(rampAt(i));
  const auto held = std::make_shared<const Clip>(ramp);

  struct Tap {
    std::mutex lock;
    std::vector<std::int16_t> heard;  // frames of every side in turn
  } tap;
  Mix_SetPostMix(
      [](void* self, Uint8* stream, int len) {
        auto& t = *static_cast<Tap*>(self);
        const std::lock_guard hold(t.lock);
        const auto* s = reinterpret_cast<const std::int16_t*>(stream);
        t.heard.insert(t.heard.end(), s, s + len / 2);
      },
      &tap);
  enum class Way { Once, Loop, Music };
  for (const Way way : {Way::Once, Way::Loop, Way::Music}) {
    const bool music = way == Way::Music;
    const std::size_t frames = way == Way::Once ? 441 : 3 * 441;
    {
      const std::lock_guard hold(tap.lock);
      tap.heard.clear();
    }
    if (music)
      audio_->playMusic(streamedRamp(), 1.0f);
    else
      ASSERT_GE(audio_->play(held, 1.0f, way == Way::Loop), 0);
    std::vector<std::int16_t> heard;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (std::size_t first = 0; std::chrono::steady_clock::now() < deadline;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const std::lock_guard hold(tap.lock);
      while (first < tap.heard.size() && tap.heard[first] == 0) ++first;
      if (tap.heard.size() >= first + side * frames) {
        heard.assign(tap.heard.begin() + static_cast<std::ptrdiff_t>(first), tap.heard.end());
        break;
      }
    }
    ASSERT_GE(heard.size(), side * frames) << "nothing came out; way " << static_cast<int>(way);
    // The mixer's gain may round a sample by one; neighbours differ by fifty.
    for (std::size_t f = 0; f < frames; ++f)
      for (std::size_t c = 0; c < side; ++c)
        ASSERT_NEAR(heard[side * f + c], rampAt(f), 1) << "frame " << f << " way " << static_cast<int>(way);
    if (!music) {
      Mix_HaltChannel(-1);  // the next case starts from silence
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  Mix_SetPostMix(nullptr, nullptr);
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

// A stopped loop lets go of its clip once its fade has run out, with the device still open: the
// next scene's music is made while the last one's fades. Music made as it plays also ends its
// worker, which lets go of what it makes the music from.
TEST_F(AudioDevice, StoppedLoopsLetGoOfTheirClips) {
  auto voiceClip = tone(44100);
  auto token = std::make_shared<int>(0);
  Clip streamed;
  streamed.stream = [token] { return std::make_unique<Ramp>(); };
  streamed.streamLength = 441;
  auto musicClip = std::make_shared<const Clip>(std::move(streamed));
  Clip never;  // its feed never delivers a sample: stopping must still end it
  never.stream = [] { return std::unique_ptr<PcmLoop>(); };
  never.streamLength = 441;
  auto neverClip = std::make_shared<const Clip>(std::move(never));
  const std::weak_ptr<const Clip> voiceWatch = voiceClip, musicWatch = musicClip, neverWatch = neverClip;
  const std::weak_ptr<int> madeFrom = token;
  token.reset();
  const int v = audio_->play(std::move(voiceClip), 1.0f, true);
  const int n = audio_->play(std::move(neverClip), 1.0f, true);
  ASSERT_GE(v, 0);
  ASSERT_GE(n, 0);
  audio_->playMusic(std::move(musicClip), 1.0f);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  audio_->stop(v);
  audio_->stop(n);
  audio_->stopMusic();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while ((!voiceWatch.expired() || !musicWatch.expired() || !neverWatch.expired() || !madeFrom.expired()) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(voiceWatch.expired());
  EXPECT_TRUE(musicWatch.expired());
  EXPECT_TRUE(neverWatch.expired());
  EXPECT_TRUE(madeFrom.expired());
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
