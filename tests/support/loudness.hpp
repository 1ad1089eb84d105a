#pragma once
// A loudness meter after ITU-R BS.1770 (K-weighting, 400 ms blocks, gated integration) and a
// true-peak meter (4x oversampled), for mono clips heard on two speakers: dual mono, so a
// 997 Hz sine at -20 dBFS reads -20 LUFS. bench/sound_levels.sh checks the same figures with
// ffmpeg's meter.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace hx::test {

struct Loudness {
  double integrated;  // LUFS, gated
  double momentaryMax;  // LUFS, the loudest 400 ms
};

namespace loudness_detail {

inline constexpr double kPi = 3.14159265358979323846;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0.0, z2 = 0.0;
  double operator()(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages, worked out for any rate from their analogue prototypes.
inline Biquad shelf(double rate) {
  const double k = std::tan(kPi * 1681.974450955533 / rate);
  const double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
inline Biquad highPass(double rate) {
  const double k = std::tan(kPi * 38.13547087602444 / rate);
  const double q = 0.5003270373238773;
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

inline double lufs(double meanSquare) { return -0.691 + 10.0 * std::log10(2.0 * meanSquare); }  // 2: dual mono

}  // namespace loudness_detail

[[nodiscard]] inline Loudness loudnessOf(std::span<const std::int16_t> pcm, int rate) {
  using namespace loudness_detail;
  Biquad a = shelf(rate), b = highPass(rate);
  std::vector<double> summed(pcm.size() + 1, 0.0);  // running sum of the weighted squares
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    const double y = b(a(pcm[i] / 32768.0));
    summed[i + 1] = summed[i] + y * y;
  }
  // 400 ms blocks every 100 ms.
  const std::size_t block = static_cast<std::size_t>(0.4 * rate), hop = block / 4;
  std::vector<double> blocks;
  for (std::size_t at = 0; at + block <= pcm.size(); at += hop)
    blocks.push_back((summed[at + block] - summed[at]) / static_cast<double>(block));
  Loudness out{-70.0, -200.0};
  if (blocks.empty()) return out;
  out.momentaryMax = lufs(*std::max_element(blocks.begin(), blocks.end()));
  const auto meanAbove = [&blocks](double gate, double& mean) {
    double sum = 0.0;
    int count = 0;
    for (const double z : blocks) {
      if (lufs(z) > gate) {
        sum += z;
        ++count;
      }
    }
    mean = count > 0 ? sum / count : 0.0;
    return count > 0;
  };
  double mean = 0.0;
  if (!meanAbove(-70.0, mean)) return out;
  if (meanAbove(lufs(mean) - 10.0, mean)) out.integrated = lufs(mean);
  return out;
}

// dBTP: the highest peak between the samples too, found at four points per sample by a
// windowed-sinc interpolator. Only stretches within 6 dB of the highest sample can beat it.
[[nodiscard]] inline double truePeakOf(std::span<const std::int16_t> pcm) {
  using loudness_detail::kPi;
  constexpr int kTaps = 24;  // each side
  constexpr int kPhases = 4;
  std::vector<double> taps;  // phase by phase, k from -kTaps + 1 to kTaps
  for (int p = 1; p < kPhases; ++p) {
    for (int k = -kTaps + 1; k <= kTaps; ++k) {
      const double x = static_cast<double>(p) / kPhases - k;
      taps.push_back(std::sin(kPi * x) / (kPi * x) * (0.5 + 0.5 * std::cos(kPi * x / (kTaps + 1))));
    }
  }
  const auto n = static_cast<std::ptrdiff_t>(pcm.size());
  const auto at = [&pcm, n](std::ptrdiff_t j) { return j < 0 || j >= n ? 0.0 : pcm[static_cast<std::size_t>(j)] / 32768.0; };
  double peak = 0.0;
  for (const std::int16_t s : pcm) peak = std::max(peak, std::abs(s / 32768.0));
  const double worth = 0.5 * peak;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    if (std::max(std::abs(at(i)), std::abs(at(i + 1))) < worth) continue;
    for (std::size_t p = 0; p + 1 < kPhases; ++p) {
      double v = 0.0;
      for (int k = -kTaps + 1; k <= kTaps; ++k) v += at(i + k) * taps[p * 2 * kTaps + static_cast<std::size_t>(k + kTaps - 1)];
      peak = std::max(peak, std::abs(v));
    }
  }
  return peak > 0.0 ? 20.0 * std::log10(peak) : -200.0;
}

}  // namespace hx::test
