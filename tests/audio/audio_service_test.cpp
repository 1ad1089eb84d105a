#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <span>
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

// A clip is mixed from its own samples, played once or round and round, and a clip made as it
// plays comes from its worker: at full volume what leaves the mixer is the clip, sample for
// sample from its first.
TEST_F(AudioDevice, LoopingClipPlaysItsOwnSamplesRoundAndRound) {
  Clip ramp;
  for (std::size_t i = 0; i < 441; ++i) ramp.pcm.push_back(rampAt(i));
  const auto held = std::make_shared<const Clip>(ramp);

  struct Tap {
    std::mutex lock;
    std::vector<std::int16_t> heard;
  };
  auto tap = std::make_shared<Tap>();
  audio_->setListener([tap](std::span<const std::int16_t> mix) {
    const std::lock_guard hold(tap->lock);
    tap->heard.insert(tap->heard.end(), mix.begin(), mix.end());
  });
  enum class Way { Once, Loop, Music };
  for (const Way way : {Way::Once, Way::Loop, Way::Music}) {
    const std::size_t frames = way == Way::Once ? 441 : 3 * 441;
    {
      const std::lock_guard hold(tap->lock);
      tap->heard.clear();
    }
    if (way == Way::Music)
      audio_->playMusic(streamedRamp(), 1.0f);
    else
      ASSERT_GE(audio_->play(held, 1.0f, way == Way::Loop), 0);
    std::vector<std::int16_t> heard;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (std::size_t first = 0; std::chrono::steady_clock::now() < deadline;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const std::lock_guard hold(tap->lock);
      while (first < tap->heard.size() && tap->heard[first] == 0) ++first;
      if (tap->heard.size() >= first + frames) {
        heard.assign(tap->heard.begin() + static_cast<std::ptrdiff_t>(first), tap->heard.end());
        break;
      }
    }
    ASSERT_GE(heard.size(), frames) << "nothing came out; way " << static_cast<int>(way);
    for (std::size_t f = 0; f < frames; ++f) ASSERT_EQ(heard[f], rampAt(f)) << "frame " << f << " way " << static_cast<int>(way);
    if (way == Way::Loop) {
      audio_.reset();
      audio_.reset();
    audio_ = Audio::open(true);  // the next case starts from silence
      audio_->setListener([tap](std::span<const std::int16_t> mix) {
        const std::lock_guard hold(tap->lock);
        tap->heard.insert(tap->heard.end(), mix.begin(), mix.end());
      });
    }
  }
  audio_->setListener(nullptr);
}

// Voices mix by adding up, and a sum past full scale clips rather than wrapping round.
TEST_F(AudioDevice, VoicesAddUpAndClipAtFullScale) {
  auto tap = std::make_shared<std::pair<std::mutex, std::vector<std::int16_t>>>();
  audio_->setListener([tap](std::span<const std::int16_t> mix) {
    const std::lock_guard hold(tap->first);
    tap->second.insert(tap->second.end(), mix.begin(), mix.end());
  });
  const auto level = [](std::int16_t v) { return std::make_shared<const Clip>(Clip{std::vector<std::int16_t>(4410, v), 44100}); };
  struct Case {
    std::int16_t a, b;
    int heard;
  };
  for (const Case c : {Case{1000, 2000, 3000}, Case{30000, 20000, 32767}, Case{-30000, -20000, -32768}}) {
    {
      const std::lock_guard hold(tap->first);
      tap->second.clear();
    }
    ASSERT_GE(audio_->play(level(c.a), 1.0f, true), 0);
    ASSERT_GE(audio_->play(level(c.b), 1.0f, true), 0);
    bool found = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!found && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const std::lock_guard hold(tap->first);
      found = std::find(tap->second.begin(), tap->second.end(), static_cast<std::int16_t>(c.heard)) != tap->second.end();
    }
    EXPECT_TRUE(found) << c.a << " + " << c.b;
    audio_.reset();
    audio_ = Audio::open(true);  // the next case starts from silence
    audio_->setListener([tap](std::span<const std::int16_t> mix) {
      const std::lock_guard hold(tap->first);
      tap->second.insert(tap->second.end(), mix.begin(), mix.end());
    });
  }
  audio_->setListener(nullptr);
}

// Stopping fades a voice out (about 25 ms), never cuts it off mid-wave, and then it is silent.
TEST_F(AudioDevice, StoppedVoiceFadesOutSmoothly) {
  auto tap = std::make_shared<std::pair<std::mutex, std::vector<std::int16_t>>>();
  const int v = audio_->play(std::make_shared<const Clip>(Clip{std::vector<std::int16_t>(4410, 10000), 44100}), 1.0f, true);
  ASSERT_GE(v, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  audio_->setListener([tap](std::span<const std::int16_t> mix) {
    const std::lock_guard hold(tap->first);
    tap->second.insert(tap->second.end(), mix.begin(), mix.end());
  });
  audio_->stop(v);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (audio_->sounding() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  audio_->setListener(nullptr);
  const std::lock_guard hold(tap->first);
  const auto& heard = tap->second;
  const auto falling = std::find_if(heard.begin(), heard.end(), [](std::int16_t x) { return x < 10000; });
  ASSERT_NE(falling, heard.end());
  const auto silent = std::find(falling, heard.end(), 0);
  ASSERT_NE(silent, heard.end()) << "the voice never fell silent";
  EXPECT_NEAR(static_cast<double>(silent - falling), 0.025 * 44100, 50.0);
  EXPECT_TRUE(std::is_sorted(falling, silent, std::greater<>())) << "the fade only falls";
  EXPECT_TRUE(std::all_of(silent, heard.end(), [](std::int16_t x) { return x == 0; }));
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
  EXPECT_EQ(audio_->sounding(), 0);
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
