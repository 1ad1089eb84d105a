#pragma once
// Building blocks for the sound recipes: oscillators, a filter, fixed-seed noise,
// envelopes, and finish() which soft-limits a buffer into a Clip.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"

namespace hx::dsp {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTau = 2.0 * kPi;
inline constexpr int kRate = 44100;

using Buffer = std::vector<double>;

[[nodiscard]] inline std::size_t samplesFor(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}
[[nodiscard]] inline double midiHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

// xorshift64*: the same hiss on every build, no random device.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) noexcept : state_(seed != 0 ? seed : 0x9E3779B97F4A7C15ULL) {}
  [[nodiscard]] double next() noexcept {  // uniform in [-1, 1)
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 0x2545F4914F6CDD1DULL;
    return static_cast<double>(r >> 11) * (2.0 / 9007199254740992.0) - 1.0;
  }
  // Moves on as `count` calls of next() would.
  void skip(std::size_t count) noexcept {
    for (std::size_t i = 0; i < count; ++i) (void)next();
  }

 private:
  std::uint64_t state_;
};

// One hiss shared by the notes of a loop, each note drawing `length` values in turn. A loop made
// a block at a time walks its notes once a block and skips most of them: each note's own copy is
// kept from the first walk, so a skipped note costs nothing and a played one hisses as it would
// in one pass over the whole loop.
class NoiseTape {
 public:
  explicit NoiseTape(std::uint64_t seed) noexcept : running_(seed) {}
  void rewind() noexcept { next_ = 0; }
  [[nodiscard]] Noise note(std::size_t length) {
    if (next_ < notes_.size()) return notes_[next_++];
    notes_.push_back(running_);
    running_.skip(length);
    ++next_;
    return notes_.back();
  }

 private:
  Noise running_;
  std::vector<Noise> notes_;
  std::size_t next_ = 0;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// Phase-accumulating oscillator; saw and pulse are band-limited with polyBLEP
// so high notes do not fizz with aliasing.
class Osc {
 public:
  explicit Osc(double phase = 0.0) noexcept : phase_(phase - std::floor(phase)) {}

  double next(Wave wave, double hz) noexcept {
    const double dt = std::clamp(hz / kRate, 0.0, 0.5);
    double out = 0.0;
    switch (wave) {
      case Wave::Sine:
        out = std::sin(kTau * phase_);
        break;
      case Wave::Triangle:
        out = 4.0 * std::abs(phase_ - 0.5) - 1.0;
        break;
      case Wave::Saw:
        out = 2.0 * phase_ - 1.0 - blep(phase_, dt);
        break;
      case Wave::Square:
        out = pulse(0.5, dt);
        break;
      case Wave::Pulse25:
        out = pulse(0.25, dt);
        break;
    }
    phase_ += dt;  // dt <= 0.5, so one wrap is enough
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
  }

 private:
  [[nodiscard]] double pulse(double width, double dt) const noexcept {
    double t2 = phase_ + 1.0 - width;
    if (t2 >= 1.0) t2 -= 1.0;
    return (phase_ < width ? 1.0 : -1.0) + blep(phase_, dt) - blep(t2, dt);
  }
  static double blep(double t, double dt) noexcept {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
      t = (t - 1.0) / dt;
      return t * t + t + t + 1.0;
    }
    return 0.0;
  }
  double phase_;
};

// State-variable filter (trapezoidal form): stays stable while its cutoff moves.
// tune() costs a tan(); long notes retune every few samples rather than every one.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  Svf() noexcept { tune(1000.0, 0.7); }
  Svf(double cutoffHz, double q) noexcept { tune(cutoffHz, q); }

  void tune(double cutoffHz, double q) noexcept {
    const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kRate);
    const double g = std::tan(kPi * fc / kRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  Out process(double x) noexcept {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }
  Out process(double x, double cutoffHz, double q) noexcept {
    tune(cutoffHz, q);
    return process(x);
  }

 private:
  double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

// Smooth 0..1 ramps: sine-shaped so edges neither click nor thump.
[[nodiscard]] inline double rampUp(double t, double length) noexcept {
  if (t <= 0.0) return 0.0;
  if (t >= length) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * t / length);
}
// Attack, then exponential decay with time constant `decay`.
[[nodiscard]] inline double pluck(double t, double attack, double decay) noexcept {
  return t < 0.0 ? 0.0 : rampUp(t, attack) * std::exp(-t / decay);
}
// exp(-t / tau) sample by sample without calling exp(): for long or many notes.
class Decay {
 public:
  explicit Decay(double tau) noexcept : step_(std::exp(-1.0 / (tau * kRate))) {}
  double next() noexcept {
    const double v = value_;
    value_ *= step_;
    return v;
  }

 private:
  double value_ = 1.0;
  double step_;
};
// Cheap tanh-like saturation, exact enough for |x| <= 3.
[[nodiscard]] inline double saturate(double x) noexcept {
  const double c = std::clamp(x, -3.0, 3.0);
  return c * (27.0 + c * c) / (27.0 + 9.0 * c * c);
}
// Multiplies the last `seconds` of the buffer down to silence.
void fadeOut(Buffer& x, double seconds);

// Feedback echo for a loop, fed a block at a time: warm() it with every block of the loop
// warmups() times, then apply() it to the blocks of the loop that is kept.
class LoopEcho {
 public:
  LoopEcho(std::size_t loop, std::size_t delay, double feedback, double wet);
  [[nodiscard]] int warmups() const noexcept { return warmups_; }
  void warm(const Buffer& dry);
  void apply(Buffer& block);  // dry in, dry plus echo out

 private:
  Buffer line_;
  std::size_t k_ = 0;
  double feedback_, wet_;
  int warmups_ = 0;
};

// Feedback echo for a loop: runs round the buffer until it is in its steady
// state, so the echoes that leave the end come back in at the start, as they
// will when it repeats.
[[nodiscard]] Buffer loopedEcho(const Buffer& dry, std::size_t delay, double feedback, double wet);
// Plain feedback echo for a one-shot; the tail rings into the buffer's end.
void echo(Buffer& x, std::size_t delay, double feedback, double wet);

// Soft-limits (tanh, `drive` sets how hard) and scales so the loudest sample
// sits at `peak` of full scale, then quantises. peak < 1 leaves headroom.
[[nodiscard]] Clip finish(const Buffer& x, double peak, double drive);

// One stretch of a loop of `loop` samples: samples [begin, begin + samples.size()).
struct LoopBlock {
  std::size_t loop = 0;
  std::size_t begin = 0;
  Buffer samples;
};

// A long loop made a block at a time, so that making it never holds the whole loop in doubles.
// restart() goes back to the loop's first sample, with what rings over the seam (echoes) in
// place; next() then fills the following block.
class LoopSource {
 public:
  virtual ~LoopSource() = default;
  [[nodiscard]] virtual std::size_t length() const = 0;
  virtual void restart() = 0;
  virtual void next(LoopBlock& block) = 0;
  // A copy where this one stands: what restart() keeps (the warmed echo) is not made again.
  [[nodiscard]] virtual std::unique_ptr<LoopSource> clone() const = 0;
  // Lets go of what only a play needs (a running echo); restart() makes it again.
  virtual void rest() {}
};

// finish() of the whole loop, in two passes (the loudest sample first), `blockSamples` at a time.
[[nodiscard]] Clip finishLoop(LoopSource& source, double peak, double drive, std::size_t blockSamples);
// finish() of the loop, made as it plays: only the loudest sample is found now (one pass,
// `blockSamples` at a time); each play then makes `playBlock` samples at a time, the same
// samples finishLoop() holds.
[[nodiscard]] Clip streamLoop(std::unique_ptr<LoopSource> source, double peak, double drive, std::size_t blockSamples,
                              std::size_t playBlock);
// The whole loop in one buffer, before finishing.
[[nodiscard]] Buffer wholeLoop(LoopSource& source);

// Adds gen(i) into `bus` from `start` on for `length` samples, wrapping past the
// end: tails that run over a loop's seam land at its start, as they would
// when it repeats.
template <class Gen>
void addWrapped(Buffer& bus, std::size_t start, std::size_t length, Gen&& gen) {
  const std::size_t n = bus.size();
  if (n == 0) return;
  std::size_t at = start % n;
  for (std::size_t i = 0; i < length; ++i) {
    bus[at] += gen(i);
    if (++at == n) at = 0;
  }
}

// addWrapped into one block of a loop: only notes that reach the block are run, each from its
// own start, so every sample sums exactly as it would in a buffer of the whole loop.
template <class Gen>
void addWrapped(LoopBlock& bus, std::size_t start, std::size_t length, Gen&& gen) {
  const std::size_t n = bus.loop;
  const std::size_t b = bus.begin;
  const std::size_t e = b + bus.samples.size();
  if (n == 0 || length == 0 || e == b) return;
  const std::size_t s = start % n;
  const std::size_t end = s + length;  // past the note, unwrapped
  if (end <= b) return;
  const std::size_t k = (end - 1 - b) / n;  // the last repeat of the block the note reaches
  const std::size_t upper = std::min(e + k * n, end);
  if (upper <= std::max(b + k * n, s)) return;
  std::size_t at = s;
  for (std::size_t i = 0; i < upper - s; ++i) {
    const double v = gen(i);
    if (at >= b && at < e) bus.samples[at - b] += v;
    if (++at == n) at = 0;
  }
}

}  // namespace hx::dsp
