#include "engine/audio/synth_dsp.hpp"

#include <limits>

namespace hx::dsp {

void fadeOut(Buffer& x, double seconds) {
  const std::size_t n = std::min(x.size(), samplesFor(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    const double left = static_cast<double>(n - 1 - i);  // samples still to go
    x[x.size() - n + i] *= rampUp(left, static_cast<double>(n));
  }
}

Buffer loopedEcho(const Buffer& dry, std::size_t delay, double feedback, double wet) {
  Buffer out(dry.size(), 0.0);
  if (dry.empty() || delay == 0) return dry;
  // Warm up until the echoes of earlier rounds have died away (below 1e-12),
  // then keep the last round.
  const double rounds = std::abs(feedback) < 1.0
                            ? -27.7 / std::log(std::max(std::abs(feedback), 1e-9)) *
                                  static_cast<double>(delay) / static_cast<double>(dry.size())
                            : 1000.0;
  const int warmup = static_cast<int>(std::clamp(std::ceil(rounds), 1.0, 1000.0));
  Buffer line(delay, 0.0);
  std::size_t k = 0;
  for (int pass = 0; pass <= warmup; ++pass) {
    for (std::size_t i = 0; i < dry.size(); ++i) {
      const double d = line[k];
      line[k] = dry[i] + feedback * d;
      if (++k == delay) k = 0;
      if (pass == warmup) out[i] = dry[i] + wet * d;
    }
  }
  return out;
}

void echo(Buffer& x, std::size_t delay, double feedback, double wet) {
  if (x.empty() || delay == 0) return;
  Buffer line(delay, 0.0);
  std::size_t k = 0;
  for (double& v : x) {
    const double d = line[k];
    line[k] = v + feedback * d;
    if (++k == delay) k = 0;
    v += wet * d;
  }
}

Clip finish(const Buffer& x, double peak, double drive) {
  Clip clip;
  clip.sampleRate = kRate;
  clip.pcm.assign(x.size(), 0);
  double loudest = 0.0;
  for (const double v : x) {
    if (std::isfinite(v)) loudest = std::max(loudest, std::abs(v));
  }
  if (!(loudest > 0.0)) return clip;

  const double d = std::max(drive, 0.01);
  const double scale = std::clamp(peak, 0.0, 0.999) * std::numeric_limits<std::int16_t>::max() / std::tanh(d);
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!std::isfinite(x[i])) continue;                    // a broken sample stays silent
    const double limited = std::tanh(d * x[i] / loudest);  // |.| <= tanh(d)
    clip.pcm[i] = static_cast<std::int16_t>(std::lround(limited * scale));
  }
  return clip;
}

}  // namespace hx::dsp
