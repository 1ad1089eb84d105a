// The hero's turning sound: breathy filtered air over a soft A-E hum, held for
// as long as a turn button is. One second that repeats seamlessly: every
// frequency is a whole number of hertz, and the filters run round the loop
// twice so their state at the end is their state at the start.
#include "content/sound/recipes.hpp"

namespace hx::recipes {

dsp::Buffer turn() {
  const std::size_t n = dsp::samplesFor(1.0);
  dsp::Buffer air(n, 0.0);
  dsp::Noise noise(0x7A11);
  for (double& v : air) v = noise.next();

  dsp::Buffer out(n, 0.0);
  dsp::Svf band;
  double smooth = 0.0;
  const double smoothing = 1.0 - std::exp(-dsp::kTau * 5000.0 / dsp::kRate);
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(n);
      // The air's colour drifts once up and down per second, with a faster flutter on top.
      const double cutoff =
          900.0 * std::exp2(0.55 * std::sin(dsp::kTau * t) + 0.15 * std::sin(dsp::kTau * 3.0 * t));
      const dsp::Svf::Out f = band.process(air[i], cutoff, 0.9);
      smooth += smoothing * (0.85 * f.band + 0.06 * f.high - smooth);
      if (pass == 0) continue;
      // It swells from its quietest at the start, so pressing a turn button breathes in.
      const double swell = 0.7 - 0.3 * std::cos(dsp::kTau * t);
      const double hum = std::sin(dsp::kTau * 220.0 * t) + 0.5 * std::sin(dsp::kTau * 221.0 * t) +
                         0.35 * std::sin(dsp::kTau * 330.0 * t);
      out[i] = swell * smooth + 0.07 * (0.85 + 0.15 * std::sin(dsp::kTau * 2.0 * t)) * hum;
    }
  }
  return out;
}

}  // namespace hx::recipes
