#include "content/sound/sounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "support/loudness.hpp"

namespace hx {
namespace {

constexpr double kFullScale = 32767.0;

// Building the bank takes a moment (the music is 30 s); the tests share one.
const SoundBank& bank() {
  // Built on the first call and kept until the program exits. Callers get it const, so the tests
  // may run in any order.
  static const SoundBank shared;
  return shared;
}

// The range must lie inside pcm and count must not be zero; neither is checked. Squares are summed
// as doubles because ints would soon overflow: 32767 squared is 1073676289, so a third such sample
// passes the int limit.
double rms(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
  return std::sqrt(sum / static_cast<double>(count)) / kFullScale;
}
double rms(const Clip& c) { return rms(c.pcm, 0, c.pcm.size()); }
// A sample of -32768 counts as 32768, so the result can pass 1 by a hair. An empty clip gives 0.
double peak(const Clip& c) {
  int p = 0;
  for (const std::int16_t s : c.pcm) p = std::max(p, std::abs(static_cast<int>(s)));
  return p / kFullScale;
}

struct Expect {
  Sound sound;
  float minSeconds, maxSeconds;
};
constexpr Expect kLengths[] = {
    {Sound::Turn, 0.9f, 1.1f},        {Sound::Death, 0.6f, 1.0f},   {Sound::Click, 0.02f, 0.15f},
    {Sound::Coin, 0.3f, 0.8f},        {Sound::PowerUp, 0.4f, 1.0f}, {Sound::Shield, 0.4f, 1.2f},
    {Sound::ShieldBreak, 0.3f, 1.0f}, {Sound::Stage, 0.6f, 2.0f},   {Sound::NewRecord, 0.8f, 2.5f},
    {Sound::Music, 16.0f, 32.0f},
};
// Compares counts only: when kSoundCount changes, the build stops until the table has as many
// rows.
static_assert(std::size(kLengths) == kSoundCount, "every sound has its expected length");

TEST(AudioSynth, EverySoundIsAudibleAndLimitedBelowFullScale) {
  for (const Expect& e : kLengths) {
    SCOPED_TRACE(std::string(soundName(e.sound)));
    const auto clip = bank().get(e.sound);
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->pcm.empty());
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_GE(clip->seconds(), e.minSeconds);
    EXPECT_LE(clip->seconds(), e.maxSeconds);
    EXPECT_GT(rms(*clip), 0.03);  // clearly audible, not a near-silent buffer
    // The limiter leaves headroom: nothing reaches the int16 rails.
    EXPECT_LT(peak(*clip), 0.95);
    EXPECT_GT(peak(*clip), 0.2);
  }
}

TEST(AudioSynth, OneShotsStartAndEndInSilence) {
  for (const Sound s : kAllSounds) {
    if (isLoop(s)) continue;
    SCOPED_TRACE(std::string(soundName(s)));
    // The reference is used after the pointer from get() has gone, so it relies on the shared bank
    // keeping the clip.
    const auto& pcm = bank().get(s)->pcm;
    EXPECT_LE(std::abs(pcm.front()), 64);
    EXPECT_LE(std::abs(pcm.back()), 64);
    // The last 5 ms are a fade, not a cut-off tail.
    EXPECT_LT(rms(pcm, pcm.size() - 220, 220), 0.01);
  }
}

TEST(AudioSynth, LoopsRunOnAcrossTheSeam) {
  for (const Sound s : {Sound::Turn, Sound::Music}) {
    SCOPED_TRACE(std::string(soundName(s)));
    ASSERT_TRUE(isLoop(s));
    const auto& pcm = bank().get(s)->pcm;
    // The seam is judged by the clip's own mean step between neighbours, with 64 as a floor for
    // quiet clips. A mean step of 50 allows a jump of 200, while a mean step of 10 still allows
    // 64.
    double meanStep = 0.0;
    for (std::size_t i = 1; i < pcm.size(); ++i) meanStep += std::abs(pcm[i] - pcm[i - 1]);
    meanStep /= static_cast<double>(pcm.size() - 1);
    const double seam = std::abs(pcm.front() - pcm.back());
    EXPECT_LE(seam, std::max(4.0 * meanStep, 64.0)) << "mean step " << meanStep;
    // No fade at either edge either: that would leave a hole every repeat.
    const std::size_t edge = 441;  // 10 ms
    EXPECT_GT(rms(pcm, 0, edge), 0.25 * rms(*bank().get(s)));
    EXPECT_GT(rms(pcm, pcm.size() - edge, edge), 0.25 * rms(*bank().get(s)));
  }
}

// Each one-shot stands out of the music at its loudest moment without drowning it, the held
// turning hiss stays under it, and nothing clips between the samples either.
TEST(AudioSynth, EffectsAreHeardOverTheMusicWithoutClipping) {
  const auto& music = bank().get(Sound::Music)->pcm;
  const double musicLoudness = test::loudnessOf(music, 44100).integrated;
  for (const Sound s : kAllSounds) {
    SCOPED_TRACE(std::string(soundName(s)));
    auto pcm = bank().get(s)->pcm;
    EXPECT_LE(test::truePeakOf(pcm), -1.0);
    if (s == Sound::Music) continue;
    if (s == Sound::Turn) {
      EXPECT_LT(test::loudnessOf(pcm, 44100).integrated, musicLoudness - 1.0);
      continue;
    }
    pcm.resize(std::max<std::size_t>(pcm.size(), 44100 / 2), 0);  // a whole 400 ms window at least
    const double loudest = test::loudnessOf(pcm, 44100).momentaryMax;
    if (s == Sound::Click) {
      EXPECT_GT(loudest, musicLoudness - 10.0);  // a few milliseconds: heard as its crack, not its average
      continue;
    }
    EXPECT_GT(loudest, musicLoudness + 2.0);
    EXPECT_LT(loudest, musicLoudness + 7.0);
  }
}

TEST(AudioSynth, TwoBanksAreIdentical) {
  // Equal samples from a second bank show that making a sound depends on nothing the first bank
  // left behind.
  const SoundBank other;
  for (const Sound s : kAllSounds) {
    EXPECT_EQ(bank().get(s)->pcm, other.get(s)->pcm) << soundName(s);
    EXPECT_NE(bank().get(s), other.get(s));  // built anew, not shared behind the scenes
  }
}

TEST(AudioSynth, SoundsAreFoundByName) {
  for (const Sound s : kAllSounds) {
    EXPECT_EQ(soundByName(soundName(s)), s);
    EXPECT_EQ(bank().get(soundName(s)), bank().get(s));
  }
  EXPECT_EQ(bank().get("ShieldBreak"), bank().get(Sound::ShieldBreak));
  // Case matters, and an unknown name gives null here and an empty optional from soundByName, not
  // a substitute sound.
  EXPECT_EQ(bank().get("shieldbreak"), nullptr);
  EXPECT_EQ(bank().get(""), nullptr);
  EXPECT_FALSE(soundByName("Nope").has_value());
}

}  // namespace
}  // namespace hx
