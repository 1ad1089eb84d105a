// The game's music: 16 bars of synthwave in A minor at 128 BPM, exactly 30 s,
// made to repeat without a seam. Notes are written into their bus round the
// loop (a release that runs past the end sounds at the start), the echo runs
// round it twice, and the sidechain pump follows the beat, which divides the loop.
#include <array>
#include <memory>
#include <optional>

#include "content/sound/recipes.hpp"

namespace hx::recipes {
namespace {

using dsp::Buffer;
using dsp::LoopBlock;

constexpr double kBpm = 128.0;
constexpr int kBars = 16;
constexpr int kStepsPerBar = 16;  // sixteenth notes
constexpr int kSteps = kBars * kStepsPerBar;
constexpr double kStepSamples = dsp::kRate * 60.0 / kBpm / 4.0;
constexpr double kBeatSamples = 4.0 * kStepSamples;
constexpr std::size_t kRetune = 8;  // samples between filter sweeps' coefficient updates

std::size_t stepAt(int step) { return static_cast<std::size_t>(std::llround(step * kStepSamples)); }
std::size_t lengthOf(double seconds) { return dsp::samplesFor(seconds); }
double sec(std::size_t i) { return static_cast<double>(i) / dsp::kRate; }

struct Chord {
  int bass;                  // root, low
  std::array<int, 3> tones;  // close voicing around the fourth octave
};
constexpr Chord kAm{45, {69, 72, 76}};
constexpr Chord kF{41, {65, 69, 72}};
constexpr Chord kC{48, {67, 72, 76}};
constexpr Chord kG{43, {67, 71, 74}};
constexpr Chord kDm{50, {65, 69, 74}};
constexpr Chord kE{40, {68, 71, 76}};  // major: pulls back to Am across the seam
// Two bars per chord: i VI III VII, then iv VI VII V.
constexpr std::array<Chord, kBars / 2> kProgression{kAm, kF, kC, kG, kDm, kF, kG, kE};

const Chord& chordAt(int step) { return kProgression[static_cast<std::size_t>(step / (2 * kStepsPerBar))]; }
bool secondHalf(int step) { return step >= kSteps / 2; }

void bass(LoopBlock& bus, double gain) {
  const std::size_t length = stepAt(2);
  for (int step = 0; step < kSteps; step += 2) {
    // Driving octave eighths.
    const double hz = dsp::midiHz(chordAt(step).bass + ((step / 2) % 2 == 1 ? 12 : 0));
    dsp::Osc saw, sub;
    dsp::Svf filter;
    const double gateAt = 0.85 * static_cast<double>(length) / dsp::kRate;
    dsp::addWrapped(bus, stepAt(step), length, [&, hz](std::size_t i) {
      const double t = sec(i);
      const double raw = saw.next(dsp::Wave::Saw, hz) + 0.5 * sub.next(dsp::Wave::Square, hz / 2.0);
      if (i % kRetune == 0) filter.tune(220.0 + 1900.0 * std::exp(-t / 0.07), 1.5);
      const double amp = dsp::rampUp(t, 0.003) * (1.0 - dsp::rampUp(t - gateAt, 0.025));
      return gain * filter.process(raw).low * amp;
    });
  }
}

void arpeggio(LoopBlock& bus) {
  // Five chord tones over two octaves, walked in a figure that changes at bar 9.
  constexpr std::array<int, 8> first{0, 1, 2, 3, 4, 3, 2, 1};
  constexpr std::array<int, 8> second{3, 2, 0, 1, 2, 4, 3, 1};
  const std::size_t length = lengthOf(0.22);
  for (int step = 0; step < kSteps; ++step) {
    const Chord& c = chordAt(step);
    const std::array<int, 5> tones{c.tones[0], c.tones[1], c.tones[2], c.tones[0] + 12, c.tones[1] + 12};
    const auto& figure = secondHalf(step) ? second : first;
    const int note = tones[static_cast<std::size_t>(figure[static_cast<std::size_t>(step % 8)])];
    const double hz = dsp::midiHz(note);
    const double accent = step % 4 == 0 ? 1.0 : 0.75;
    dsp::Osc pulse, saw;
    dsp::Svf filter;
    dsp::Decay sweep(0.05), decay(0.07);
    dsp::addWrapped(bus, stepAt(step), length, [&, hz, accent](std::size_t i) {
      const double t = sec(i);
      const double raw =
          0.6 * pulse.next(dsp::Wave::Pulse25, hz) + 0.4 * saw.next(dsp::Wave::Saw, hz * 1.003);
      const double opening = sweep.next();
      if (i % kRetune == 0) filter.tune(1400.0 + 3600.0 * opening, 0.8);
      return accent * filter.process(raw).low * dsp::rampUp(t, 0.002) * decay.next() *
             (1.0 - dsp::rampUp(t - 0.18, 0.04));
    });
  }
}

void pad(LoopBlock& bus, double gain) {
  const int chordSteps = 2 * kStepsPerBar;
  const double held = sec(stepAt(chordSteps));
  const std::size_t length = lengthOf(held + 0.4);
  for (int step = 0; step < kSteps; step += chordSteps) {
    const std::array<int, 3>& tones = chordAt(step).tones;
    std::array<double, 3> hz{};
    for (std::size_t v = 0; v < hz.size(); ++v) hz[v] = dsp::midiHz(tones[v] - 12);
    // A saw per tone, the root doubled a few cents off for width; one filter over the lot.
    std::array<dsp::Osc, 4> saws{dsp::Osc{0.13}, dsp::Osc{0.71}, dsp::Osc{0.42}, dsp::Osc{0.05}};
    dsp::Svf filter(1300.0, 0.7);
    dsp::addWrapped(bus, stepAt(step), length, [&](std::size_t i) {
      const double t = sec(i);
      const double raw = 1.4 * saws[0].next(dsp::Wave::Saw, hz[0] * 1.0046) +
                         1.4 * saws[1].next(dsp::Wave::Saw, hz[0] / 1.0046) +
                         saws[2].next(dsp::Wave::Saw, hz[1] * 1.002) +
                         saws[3].next(dsp::Wave::Saw, hz[2] / 1.002);
      const double amp = dsp::rampUp(t, 0.3) * (1.0 - dsp::rampUp(t - (held - 0.05), 0.4));
      return gain * filter.process(raw).low * amp;
    });
  }
}

void drums(LoopBlock& bus, dsp::NoiseTape& tape) {
  for (int step = 0; step < kSteps; ++step) {
    const int inBar = step % kStepsPerBar;
    const int bar = step / kStepsPerBar;
    if (inBar % 4 == 0) {  // four on the floor
      dsp::Osc body;
      dsp::Decay drop(0.035), decay(0.16);
      dsp::addWrapped(bus, stepAt(step), lengthOf(0.35), [&](std::size_t i) {
        const double t = sec(i);
        const double hz = 48.0 + 110.0 * drop.next();
        const double amp = dsp::rampUp(t, 0.001) * decay.next() * (1.0 - dsp::rampUp(t - 0.3, 0.05));
        return 0.9 * dsp::saturate(2.0 * body.next(dsp::Wave::Sine, hz) * amp);
      });
    }
    // Snare on two and four; a roll into bar 9 and into the seam.
    const bool fill = (bar == kBars / 2 - 1 && inBar >= 14) || (bar == kBars - 1 && inBar >= 12);
    if (inBar == 4 || inBar == 12 || fill) {
      const double velocity = fill && inBar != 12 ? 0.45 + 0.035 * inBar : 1.0;
      const std::size_t length = lengthOf(0.3);
      dsp::Noise noise = tape.note(length);
      dsp::Osc tone;
      dsp::Svf filter(2000.0, 0.7);
      dsp::Decay snapDecay(0.11), bodyDecay(0.045);
      dsp::addWrapped(bus, stepAt(step), length, [&, velocity](std::size_t i) {
        const double t = sec(i);
        const double snap = filter.process(noise.next()).band * snapDecay.next();
        const double body = tone.next(dsp::Wave::Sine, 185.0) * bodyDecay.next();
        return velocity * 0.6 * dsp::rampUp(t, 0.001) * (1.1 * snap + 0.5 * body) *
               (1.0 - dsp::rampUp(t - 0.25, 0.05));
      });
    }
    // Hats on every sixteenth, the off-beat eighths open a little.
    const bool offbeat = inBar % 4 == 2;
    if (inBar % 4 != 0) {
      const double decay = offbeat ? 0.06 : 0.018;
      const double level = offbeat ? 0.16 : 0.07;
      const std::size_t length = lengthOf(5.0 * decay);
      dsp::Noise noise = tape.note(length);
      dsp::Svf filter(8000.0, 0.7);
      dsp::Decay env(decay);
      dsp::addWrapped(bus, stepAt(step), length, [&, decay, level](std::size_t i) {
        const double t = sec(i);
        return level * filter.process(noise.next()).high * dsp::rampUp(t, 0.0005) * env.next() *
               (1.0 - dsp::rampUp(t - 4.0 * decay, decay));
      });
    }
    if (step == 0 || step == kSteps / 2) {  // a crash to open each half
      const std::size_t length = lengthOf(2.0);
      dsp::Noise noise = tape.note(length);
      dsp::Svf filter(5000.0, 0.6);
      dsp::Decay env(0.5);
      dsp::addWrapped(bus, stepAt(step), length, [&](std::size_t i) {
        const double t = sec(i);
        return 0.22 * filter.process(noise.next()).high * dsp::rampUp(t, 0.001) * env.next() *
               (1.0 - dsp::rampUp(t - 1.6, 0.4));
      });
    }
  }
}

// Ducks the synths after every kick: the pump that makes it drive. One beat of
// it, indexed by the samples since the beat began.
Buffer pumpCurve() {
  Buffer curve(static_cast<std::size_t>(kBeatSamples) + 1, 0.0);
  dsp::Decay decay(0.09);
  for (double& v : curve) v = decay.next();
  return curve;
}

// Bass and pad duck alike, so they share a bus; the drums go straight into the mix.
class MusicSource final : public dsp::LoopSource {
 public:
  [[nodiscard]] std::size_t length() const override { return length_; }

  void restart() override {
    if (!warmed_) {
      // Dotted-eighth echo on the arpeggio.
      auto warmed = std::make_shared<dsp::LoopEcho>(length_, stepAt(3), 0.38, 0.35);
      LoopBlock arp{length_, 0, {}};
      for (int pass = 0; pass < warmed->warmups(); ++pass) {
        for (std::size_t at = 0; at < length_; at += kWarmBlock) {
          arp.begin = at;
          arp.samples.assign(std::min(kWarmBlock, length_ - at), 0.0);
          arpeggio(arp);
          warmed->warm(arp.samples);
        }
      }
      warmed_ = std::move(warmed);
    }
    echo_ = *warmed_;
  }

  [[nodiscard]] std::unique_ptr<dsp::LoopSource> clone() const override { return std::make_unique<MusicSource>(*this); }
  void rest() override { echo_.reset(); }

  void next(LoopBlock& mix) override {
    const std::size_t size = mix.samples.size();
    LoopBlock low{length_, mix.begin, Buffer(size, 0.0)};
    bass(low, 0.42);
    pad(low, 0.13);
    LoopBlock arp{length_, mix.begin, Buffer(size, 0.0)};
    arpeggio(arp);
    echo_->apply(arp.samples);
    tape_.rewind();  // every block walks the drums from the loop's start
    drums(mix, tape_);
    for (std::size_t j = 0; j < size; ++j) {
      const std::size_t i = mix.begin + j;
      const double beatStart = std::floor(static_cast<double>(i) / kBeatSamples) * kBeatSamples;
      const double duck =
          curve_[std::min(curve_.size() - 1, static_cast<std::size_t>(static_cast<double>(i) - beatStart))];
      mix.samples[j] += (1.0 - 0.55 * duck) * low.samples[j] + (1.0 - 0.25 * duck) * 0.3 * arp.samples[j];
    }
  }

 private:
  static constexpr std::size_t kWarmBlock = 2 * dsp::kRate;
  std::size_t length_ = stepAt(kSteps);
  Buffer curve_ = pumpCurve();
  dsp::NoiseTape tape_{0x5E7A};
  // Warmed once and shared by every copy: each play only needs an echo of its own.
  std::shared_ptr<const dsp::LoopEcho> warmed_;
  std::optional<dsp::LoopEcho> echo_;
};

}  // namespace

std::unique_ptr<dsp::LoopSource> musicSource() { return std::make_unique<MusicSource>(); }

Buffer music() {
  MusicSource source;
  return dsp::wholeLoop(source);
}

}  // namespace hx::recipes
