#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "support/loudness.hpp"

namespace hx {
namespace {

std::vector<std::int16_t> sine(double hz, double amplitude, double seconds, double phase = 0.0) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(
        std::lround(32768.0 * amplitude * std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / 44100 + phase)));
  return pcm;
}

// The meter the sound levels are held to reads what the standard says of its test signals.
TEST(LoudnessMeter, ReadsKnownSignals) {
  const auto tone = sine(997.0, 0.1, 3.0);  // -20 dBFS
  const test::Loudness steady = test::loudnessOf(tone, 44100);
  EXPECT_NEAR(steady.integrated, -20.0, 0.1);
  EXPECT_NEAR(steady.momentaryMax, -20.0, 0.1);

  // Silence after it is gated out of the integration, as is a far quieter stretch (the plain
  // average would read about -25; the blocks across the tone's end still count a little).
  auto gaps = tone;
  gaps.resize(gaps.size() * 2, 0);
  const auto hush = sine(997.0, 0.001, 3.0);
  gaps.insert(gaps.end(), hush.begin(), hush.end());
  EXPECT_NEAR(test::loudnessOf(gaps, 44100).integrated, -20.0, 0.3);

  // Samples that all miss the crest: a quarter-rate sine sampled 45 degrees off its peaks.
  const auto offPeak = sine(44100 / 4.0, 0.5, 0.5, 3.14159265358979 / 4.0);
  EXPECT_NEAR(test::truePeakOf(offPeak), -6.02, 0.15);
}

}  // namespace
}  // namespace hx
