/*
 * Renders tracks 2 to 10 from a table of styles; track 1 is handed to its own recipe. Composer
 * lays bass, lead, pad and drums on a grid of sixteenth steps and adds them into whichever block
 * of the loop it is given. TrackSource calls it block by block and keeps the one thing that lasts
 * between blocks, the lead's echo, so restart() must come before next() and blocks must follow in
 * order. The functions at the end drive a source to a raw buffer, a finished clip or a stream.
 */
#include "content/sound/tracks.hpp"

#include <cmath>
#include <memory>
#include <optional>

#include "content/sound/recipes.hpp"

namespace hx::music {
namespace {

using dsp::Buffer;
using dsp::LoopBlock;
using dsp::Wave;

// Row 0 is track 2. Chords are zero-based scale degrees, and the figures in lead() fit the chords
// because the arp column holds only 1, 2 or 4.
constexpr std::array<Style, kTrackCount - 1> kStyles{{
    // name          bpm   root minor chords (two bars each)      lead          bass wave     bass          drums                  pad    cutoff arp echo
    {"Night Drive",  100.0, 38, true,  {0, 5, 3, 4, 0, 5, 6, 4}, Wave::Saw,     Wave::Saw,    Bass::Octaves, Drums::HalfTime,      true,  2200, 2, 0.40},
    {"Sprint",       150.0, 40, true,  {0, 6, 5, 6, 0, 6, 5, 4}, Wave::Pulse25, Wave::Square, Bass::Eighths, Drums::Breakbeat,     false, 4200, 1, 0.25},
    {"Glass Garden", 84.0,  41, false, {0, 4, 5, 3, 0, 4, 3, 4}, Wave::Triangle,Wave::Sine,   Bass::Held,    Drums::None,          true,  3000, 2, 0.50},
    {"Arcade Heart", 132.0, 43, false, {0, 5, 3, 4, 0, 5, 3, 4}, Wave::Square,  Wave::Pulse25,Bass::Offbeat, Drums::FourOnTheFloor,false, 3600, 1, 0.20},
    {"Deep Orbit",   112.0, 36, true,  {0, 0, 5, 5, 3, 3, 4, 4}, Wave::Sine,    Wave::Saw,    Bass::Offbeat, Drums::FourOnTheFloor,true,  1500, 4, 0.45},
    {"Hex Funk",     108.0, 45, true,  {0, 3, 0, 3, 5, 4, 3, 4}, Wave::Pulse25, Wave::Square, Bass::Walking, Drums::Shuffle,       false, 2800, 2, 0.15},
    {"Starfall",     92.0,  42, false, {0, 2, 5, 4, 3, 0, 3, 4}, Wave::Saw,     Wave::Triangle,Bass::Held,   Drums::HalfTime,      true,  1800, 4, 0.50},
    {"Overclock",    160.0, 37, true,  {0, 1, 0, 6, 0, 1, 5, 4}, Wave::Saw,     Wave::Saw,    Bass::Eighths, Drums::FourOnTheFloor,false, 5200, 1, 0.30},
    {"Home Base",    120.0, 44, false, {0, 3, 4, 0, 5, 3, 4, 4}, Wave::Triangle,Wave::Square, Bass::Walking, Drums::Breakbeat,     true,  3300, 2, 0.30},
}};

// Eight chords of two bars fill these 16 bars exactly. A longer loop needs more chords in Style,
// or chordAt() reads past the array.
constexpr int kBars = 16;
constexpr int kStepsPerBar = 16;
constexpr int kSteps = kBars * kStepsPerBar;
// Moving filters are retuned on every eighth sample of a note, sample 0 included, which spares the
// cost of new coefficients for each sample.
constexpr std::size_t kRetune = 8;

// Semitones above the root for each of the seven degrees, natural minor and then major.
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};

// Its methods are const and each note builds its own oscillators, filters and envelopes, so
// nothing carries over from one block to the next. The style is held by reference and must outlive
// the composer.
struct Composer {
  const Style& style;
  double stepSamples;

  // Rounds the product rather than adding up rounded steps, so no note drifts more than half a
  // sample, however late in the loop.
  [[nodiscard]] std::size_t stepAt(int step) const {
    return static_cast<std::size_t>(std::llround(step * stepSamples));
  }
  [[nodiscard]] static double sec(std::size_t i) { return static_cast<double>(i) / dsp::kRate; }
  // A note of the key: degree counted up the scale, octaves past the seventh.
  [[nodiscard]] int note(int degree) const {
    const auto& scale = style.minor ? kMinor : kMajor;
    // Division truncates towards zero, so negative degrees are shifted to round down: -1 gives
    // octave -1 and d = 6. Going up, degree 9 in minor on root 38 gives octave 1, d = 2 and note
    // 38 + 12 + 3 = 53.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int d = degree - octave * 7;
    return style.root + 12 * octave + scale[static_cast<std::size_t>(d)];
  }
  [[nodiscard]] int chordAt(int step) const {
    return style.chords[static_cast<std::size_t>(step / (2 * kStepsPerBar))];
  }
  // Triad of the chord at `step`, as scale degrees.
  [[nodiscard]] std::array<int, 3> triad(int step) const {
    // Degrees may pass 6, as chord 5 gives 5, 7 and 9; note() carries them into the next octave.
    const int c = chordAt(step);
    return {c, c + 2, c + 4};
  }

  void bass(LoopBlock& bus, double gain) const {
    int every = 2;
    if (style.bass == Bass::Held) every = 16;
    if (style.bass == Bass::Walking) every = 4;
    // A note lasts as long as the gap between grid positions, so neighbouring bass notes do not
    // pile up.
    const std::size_t length = stepAt(every);
    for (int step = 0; step < kSteps; step += every) {
      const int inBar = step % kStepsPerBar;
      // Keeps only steps 2, 6, 10 and 14 of the bar, halfway between the beats.
      if (style.bass == Bass::Offbeat && inBar % 4 != 2) continue;
      int n = note(chordAt(step));
      if (style.bass == Bass::Octaves && (step / 2) % 2 == 1) n += 12;
      // One note per beat: the chord's root, third, fifth and sixth, counted in scale degrees.
      if (style.bass == Bass::Walking) n = note(chordAt(step) + std::array{0, 2, 4, 5}[static_cast<std::size_t>((step / 4) % 4)]);
      const double hz = dsp::midiHz(n);
      const double held = static_cast<double>(length) / dsp::kRate;
      // The release starts here and needs 0.03 s before the note is cut off. The tightest case is
      // 160 bpm in eighths: a note of 0.1875 s, release at 0.15 s, silence at 0.18 s.
      const double gateAt = (style.bass == Bass::Held ? 0.95 : 0.8) * held;
      dsp::Osc osc, sub;
      dsp::Svf filter;
      dsp::addWrapped(bus, stepAt(step), length, [&, hz, gateAt](std::size_t i) {
        const double t = sec(i);
        const double raw = osc.next(style.bassWave, hz) + 0.4 * sub.next(Wave::Sine, hz / 2.0);
        // The cutoff falls from 1580 Hz towards 180 Hz, giving each note a bright pluck; it has to
        // be set before the filter runs on this sample.
        if (i % kRetune == 0) filter.tune(180.0 + 1400.0 * std::exp(-t / 0.09), 1.2);
        const double amp = dsp::rampUp(t, 0.004) * (1.0 - dsp::rampUp(t - gateAt, 0.03));
        return gain * filter.process(raw).low * amp;
      });
    }
  }

  void lead(LoopBlock& bus) const {
    // Walks the chord's tones over two octaves; the figure turns round in the second half.
    constexpr std::array<int, 8> up{0, 1, 2, 3, 4, 3, 2, 1};
    constexpr std::array<int, 8> turn{4, 2, 3, 0, 1, 2, 4, 3};
    // Leaves a tenth of the gap free, with a cap for sparse figures: 150 bpm with a note on every
    // step gives 0.09 s, while 112 bpm with one every fourth step is cut from 0.48 to 0.35 s.
    const double noteSeconds = std::min(0.35, 0.9 * style.arpEvery * stepSamples / dsp::kRate);
    const std::size_t length = dsp::samplesFor(noteSeconds + 0.05);
    // Counts notes, not steps, so a figure takes eight notes at any density: half a bar at
    // arpEvery 1, one whole chord at 4.
    int k = 0;
    for (int step = 0; step < kSteps; step += style.arpEvery, ++k) {
      const auto t3 = triad(step);
      // The triad one octave up, then its root and third another octave higher: chord 0 gives
      // degrees 7, 9, 11, 14 and 16.
      const std::array<int, 5> tones{t3[0] + 7, t3[1] + 7, t3[2] + 7, t3[0] + 14, t3[1] + 14};
      const auto& figure = step >= kSteps / 2 ? turn : up;
      const double hz = dsp::midiHz(note(tones[static_cast<std::size_t>(figure[static_cast<std::size_t>(k % 8)])]));
      const double accent = step % 4 == 0 ? 1.0 : 0.72;
      dsp::Osc osc, detuned;
      dsp::Svf filter;
      // Sparser figures ring longer: 0.1 s at arpEvery 1, 0.15 s at 2 and 0.25 s at 4.
      dsp::Decay sweep(0.06), decay(0.05 + 0.05 * style.arpEvery);
      dsp::addWrapped(bus, stepAt(step), length, [&, hz, accent, noteSeconds](std::size_t i) {
        const double t = sec(i);
        const double raw = 0.65 * osc.next(style.lead, hz) + 0.35 * detuned.next(style.lead, hz * 1.004);
        // Advanced on every sample, though only every eighth value is used; moved inside the
        // condition it would sweep eight times slower.
        const double opening = sweep.next();
        if (i % kRetune == 0) filter.tune(style.leadCutoff * (0.5 + opening), 0.8);
        return accent * filter.process(raw).low * dsp::rampUp(t, 0.003) * decay.next() *
               (1.0 - dsp::rampUp(t - noteSeconds, 0.04));
      });
    }
  }

  void pad(LoopBlock& bus, double gain) const {
    const int chordSteps = 2 * kStepsPerBar;
    const double held = sec(stepAt(chordSteps));
    // The extra half second lets a chord fade under the next one. The last chord's tail runs past
    // the loop's end and has to wrap round to the first.
    const std::size_t length = dsp::samplesFor(held + 0.5);
    for (int step = 0; step < kSteps; step += chordSteps) {
      const auto t3 = triad(step);
      std::array<double, 3> hz{};
      // Seven degrees up and twelve semitones down cancel out, so chord 0 in minor on root 38
      // sounds as 38, 41 and 45.
      for (std::size_t v = 0; v < 3; ++v) hz[v] = dsp::midiHz(note(t3[v] + 7) - 12);
      std::array<dsp::Osc, 3> oscs{dsp::Osc{0.1}, dsp::Osc{0.6}, dsp::Osc{0.35}};
      dsp::Svf filter(1100.0, 0.7);
      dsp::addWrapped(bus, stepAt(step), length, [&, held, gain](std::size_t i) {
        const double t = sec(i);
        const double raw = oscs[0].next(Wave::Saw, hz[0] * 1.003) + oscs[1].next(Wave::Triangle, hz[1]) +
                           oscs[2].next(Wave::Saw, hz[2] / 1.003);
        // The fade begins 0.05 s before the chord change and ends 0.45 s after it, while the next
        // chord takes 0.4 s to rise.
        const double amp = dsp::rampUp(t, 0.4) * (1.0 - dsp::rampUp(t - (held - 0.05), 0.5));
        return gain * filter.process(raw).low * amp;
      });
    }
  }

  void kick(LoopBlock& bus, int step) const {
    dsp::Osc body;
    dsp::Decay drop(0.035), decay(0.15);
    dsp::addWrapped(bus, stepAt(step), dsp::samplesFor(0.32), [&](std::size_t i) {
      const double t = sec(i);
      const double amp = dsp::rampUp(t, 0.001) * decay.next() * (1.0 - dsp::rampUp(t - 0.27, 0.05));
      // The pitch drops towards 50 Hz. Saturating after the envelope makes the hit dirtiest at its
      // start and cleaner as it dies.
      return 0.9 * dsp::saturate(2.0 * body.next(Wave::Sine, 50.0 + 105.0 * drop.next()) * amp);
    });
  }
  void snare(LoopBlock& bus, int step, double velocity, dsp::NoiseTape& tape) const {
    const std::size_t length = dsp::samplesFor(0.28);
    // Each snare and hat takes its own stretch of the tape in call order, so a hit must take it
    // even when it lies outside the current block, or later hits would change their noise.
    dsp::Noise noise = tape.note(length);
    dsp::Osc tone;
    dsp::Svf filter(2100.0, 0.7);
    dsp::Decay snap(0.1), body(0.045);
    dsp::addWrapped(bus, stepAt(step), length, [&, velocity](std::size_t i) {
      const double t = sec(i);
      return velocity * 0.55 * dsp::rampUp(t, 0.001) *
             (1.1 * filter.process(noise.next()).band * snap.next() + 0.5 * tone.next(Wave::Sine, 190.0) * body.next()) *
             (1.0 - dsp::rampUp(t - 0.23, 0.05));
    });
  }
  void hat(LoopBlock& bus, int step, double level, double decay, dsp::NoiseTape& tape) const {
    const std::size_t length = dsp::samplesFor(5.0 * decay);
    dsp::Noise noise = tape.note(length);
    dsp::Svf filter(8500.0, 0.7);
    dsp::Decay env(decay);
    dsp::addWrapped(bus, stepAt(step), length, [&, level, decay](std::size_t i) {
      const double t = sec(i);
      // The fade covers the last fifth of the note: with a decay of 0.06 s it runs from 0.24 to
      // 0.3 s.
      return level * filter.process(noise.next()).high * dsp::rampUp(t, 0.0005) * env.next() *
             (1.0 - dsp::rampUp(t - 4.0 * decay, decay));
    });
  }

  void drums(LoopBlock& bus, dsp::NoiseTape& noise) const {
    // Walks all 256 steps for every block, which keeps the noise tape in step.
    for (int step = 0; step < kSteps; ++step) {
      const int inBar = step % kStepsPerBar;
      switch (style.drums) {
        case Drums::None:
          if (inBar % 8 == 4) hat(bus, step, 0.05, 0.05, noise);  // a soft tick keeps time
          break;
        case Drums::FourOnTheFloor:
          if (inBar % 4 == 0) kick(bus, step);
          if (inBar == 4 || inBar == 12) snare(bus, step, 1.0, noise);
          if (inBar % 2 == 1 || inBar % 4 == 2) hat(bus, step, inBar % 4 == 2 ? 0.15 : 0.06, inBar % 4 == 2 ? 0.06 : 0.02, noise);
          break;
        case Drums::Breakbeat:
          if (inBar == 0 || inBar == 10) kick(bus, step);
          if (inBar == 4 || inBar == 12) snare(bus, step, 1.0, noise);
          // Quiet ghost hits just before the third beat and before the next bar.
          if (inBar == 7 || inBar == 15) snare(bus, step, 0.35, noise);
          if (inBar % 2 == 0) hat(bus, step, 0.09, 0.025, noise);
          break;
        case Drums::HalfTime:
          if (inBar == 0 || inBar == 14) kick(bus, step);
          if (inBar == 8) snare(bus, step, 1.0, noise);
          if (inBar % 4 == 2) hat(bus, step, 0.08, 0.04, noise);
          break;
        case Drums::Shuffle:
          if (inBar == 0 || inBar == 6 || inBar == 10) kick(bus, step);
          if (inBar == 4 || inBar == 12) snare(bus, step, 0.9, noise);
          if (inBar % 4 == 0 || inBar % 4 == 3) hat(bus, step, inBar % 4 == 3 ? 0.07 : 0.11, 0.03, noise);
          break;
      }
    }
  }
};

}  // namespace

const std::array<Style, kTrackCount - 1>& styles() noexcept { return kStyles; }

namespace {

// A track a block at a time: everything but the echoed lead goes straight into the mix.
class TrackSource final : public dsp::LoopSource {
 public:
  // Takes n from 2 to 10 only, unchecked, so callers test it first. A step is a quarter of a beat,
  // 0.125 s at 120 bpm. The noise seed depends on n alone, so a track repeats exactly.
  explicit TrackSource(int n)
      : style_(kStyles[static_cast<std::size_t>(n - 2)]),
        c_{style_, dsp::kRate * 60.0 / style_.bpm / 4.0},
        length_(c_.stepAt(kSteps)),
        tape_(0x7AC0 + static_cast<std::uint64_t>(n)) {}

  [[nodiscard]] std::size_t length() const override { return length_; }

  // The first call runs the whole lead through the echo as often as warmups() asks, so that a play
  // starts with the tail the loop's end leaves behind. Later calls, and clones made after it, just
  // copy that warmed echo.
  void restart() override {
    if (!warmed_) {
      auto warmed = std::make_shared<dsp::LoopEcho>(length_, c_.stepAt(3), style_.echo, 0.35);
      if (style_.echo > 0.0) {
        LoopBlock lead{length_, 0, {}};
        for (int pass = 0; pass < warmed->warmups(); ++pass) {
          for (std::size_t at = 0; at < length_; at += kWarmBlock) {
            lead.begin = at;
            // The last block is usually shorter, so that no sample of the loop is fed in twice.
            lead.samples.assign(std::min(kWarmBlock, length_ - at), 0.0);
            c_.lead(lead);
            warmed->warm(lead.samples);
          }
        }
      }
      warmed_ = std::move(warmed);
    }
    echo_ = *warmed_;
  }

  // A plain copy is enough: the style references point into the static table, not into this
  // object, and the warmed echo is shared and const.
  [[nodiscard]] std::unique_ptr<dsp::LoopSource> clone() const override { return std::make_unique<TrackSource>(*this); }
  // Frees only this play's echo; the warmed one stays, so the next restart() is cheap.
  void rest() override { echo_.reset(); }

  void next(LoopBlock& mix) override {
    tape_.rewind();  // every block walks the drums from the loop's start
    c_.drums(mix, tape_);
    c_.bass(mix, 0.45);
    if (style_.pad) c_.pad(mix, 0.12);
    // The lead gets a block of its own because the echo must not touch the drums, bass or pad
    // already in the mix.
    LoopBlock lead{length_, mix.begin, Buffer(mix.samples.size(), 0.0)};
    c_.lead(lead);
    if (style_.echo > 0.0) echo_->apply(lead.samples);
    for (std::size_t i = 0; i < mix.samples.size(); ++i) mix.samples[i] += 0.3 * lead.samples[i];
  }

 private:
  static constexpr std::size_t kWarmBlock = 2 * dsp::kRate;
  // Declaration order matters: c_ is built from style_, and length_ from c_.
  const Style& style_;
  Composer c_;
  std::size_t length_;
  dsp::NoiseTape tape_;
  // Warmed once and shared by every copy: each play only needs an echo of its own.
  std::shared_ptr<const dsp::LoopEcho> warmed_;
  std::optional<dsp::LoopEcho> echo_;
};

}  // namespace

Buffer track(int n) {
  if (n == 1) return recipes::music();
  if (n < 2 || n > kTrackCount) return {};
  TrackSource source(n);
  return dsp::wholeLoop(source);
}

// The source lives only for this call, since the clip is finished before it returns; trackStream()
// hands its source over instead, because the stream goes on drawing from it.
Clip trackClip(int n, std::size_t blockSamples) {
  if (n == 1) {
    const auto source = recipes::musicSource();
    return dsp::finishLoop(*source, ceiling(1), kDrive, blockSamples);
  }
  if (n < 2 || n > kTrackCount) return {};
  TrackSource source(n);
  return dsp::finishLoop(source, ceiling(n), kDrive, blockSamples);
}

Clip trackStream(int n, std::size_t playBlock) {
  if (n == 1) return dsp::streamLoop(recipes::musicSource(), ceiling(1), kDrive, kLoudestBlock, playBlock);
  if (n < 2 || n > kTrackCount) return {};
  return dsp::streamLoop(std::make_unique<TrackSource>(n), ceiling(n), kDrive, kLoudestBlock, playBlock);
}

}  // namespace hx::music
