// One-shot effects. Each starts from silence (a ramp of a few milliseconds) and
// is faded to silence at its end, so none of them clicks.
#include <array>

#include "content/sound/recipes.hpp"

namespace hx::recipes {
namespace {

using dsp::Buffer;
using dsp::kRate;

constexpr double seconds(std::size_t i) { return static_cast<double>(i) / kRate; }

// One chime partial stack: a sine with a quieter octave and a touch of square for edge.
struct Chime {
  dsp::Osc fundamental, octave, edge;
  dsp::Svf soften;
  double next(double hz) {
    const double sq = soften.process(edge.next(dsp::Wave::Square, hz), 4500.0, 0.7).low;
    return fundamental.next(dsp::Wave::Sine, hz) + 0.25 * octave.next(dsp::Wave::Sine, 2.0 * hz) + 0.3 * sq;
  }
};

// Two detuned saws through a low-pass whose cutoff the caller moves: the brassy voice
// of the stings.
struct Brass {
  dsp::Osc a{0.0}, b{0.37};
  dsp::Svf filter;
  double next(double hz, double cutoff) {
    const double raw = a.next(dsp::Wave::Saw, hz * 1.0035) + b.next(dsp::Wave::Saw, hz / 1.0035);
    return 0.5 * filter.process(raw, cutoff, 0.9).low;
  }
};

}  // namespace

Buffer click() {
  Buffer x(dsp::samplesFor(0.07), 0.0);
  dsp::Osc tone, body;
  dsp::Svf tick;
  dsp::Noise noise(0xC11C);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t = seconds(i);
    const double hz = 1100.0 + 700.0 * std::exp(-t / 0.008);
    x[i] = tone.next(dsp::Wave::Sine, hz) * dsp::pluck(t, 0.0006, 0.012) +
           0.3 * body.next(dsp::Wave::Triangle, 620.0) * dsp::pluck(t, 0.001, 0.02) +
           0.35 * tick.process(noise.next(), 4000.0, 1.2).band * dsp::pluck(t, 0.0003, 0.004);
  }
  dsp::fadeOut(x, 0.015);
  return x;
}

Buffer coin() {
  Buffer x(dsp::samplesFor(0.6), 0.0);
  Chime first, second;
  const double low = dsp::midiHz(83);   // B5
  const double high = dsp::midiHz(88);  // E6
  const double step = 0.075;            // the second note lands here
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t = seconds(i);
    // The first note is cut short by the second, as on an old sound chip.
    const double gate = 1.0 - dsp::rampUp(t - step, 0.012);
    x[i] = 0.8 * first.next(low) * dsp::pluck(t, 0.002, 0.25) * gate;
    if (t >= step) x[i] += second.next(high) * dsp::pluck(t - step, 0.002, 0.16);
  }
  dsp::fadeOut(x, 0.05);
  return x;
}

Buffer powerUp() {
  Buffer x(dsp::samplesFor(0.75), 0.0);
  dsp::Osc saw, pulse{0.25}, shine;
  dsp::Svf filter;
  const double sweep = 0.6;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t = seconds(i);
    const double rise = std::min(t / sweep, 1.0);
    // Up three octaves, with a quick wobble that makes it sparkle as it climbs.
    const double hz = 220.0 * std::exp2(3.0 * rise) * (1.0 + 0.012 * std::sin(dsp::kTau * 13.0 * t));
    const double raw = 0.6 * saw.next(dsp::Wave::Saw, hz) + 0.4 * pulse.next(dsp::Wave::Pulse25, hz * 1.004);
    const double cutoff = 700.0 * std::exp2(3.2 * rise);
    x[i] = (filter.process(raw, cutoff, 1.6).low + 0.18 * shine.next(dsp::Wave::Sine, 2.0 * hz)) *
           dsp::rampUp(t, 0.01);
  }
  dsp::fadeOut(x, 0.18);
  return x;
}

Buffer shield() {
  Buffer x(dsp::samplesFor(0.85), 0.0);
  // A bright A major spread; each partial has a twin a few hertz off, so they beat.
  constexpr std::array<double, 4> notes{81, 85, 88, 93};  // A5 C#6 E6 A6
  std::array<dsp::Osc, 8> partials{dsp::Osc{0.0}, dsp::Osc{0.1}, dsp::Osc{0.2}, dsp::Osc{0.3},
                                   dsp::Osc{0.4}, dsp::Osc{0.5}, dsp::Osc{0.6}, dsp::Osc{0.7}};
  dsp::Osc whump;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t = seconds(i);
    double shimmer = 0.0;
    for (std::size_t p = 0; p < notes.size(); ++p) {
      const double hz = dsp::midiHz(notes[p]);
      const double trem = 0.65 + 0.35 * std::sin(dsp::kTau * (11.0 + 2.5 * static_cast<double>(p)) * t);
      shimmer += trem * (partials[2 * p].next(dsp::Wave::Sine, hz) +
                         partials[2 * p + 1].next(dsp::Wave::Sine, hz + 3.0 + static_cast<double>(p)));
    }
    const double swell = dsp::rampUp(t, 0.06) * std::exp(-t / 0.35);
    const double body =
        whump.next(dsp::Wave::Sine, 330.0 + 110.0 * std::min(t / 0.15, 1.0)) * dsp::pluck(t, 0.005, 0.12);
    x[i] = 0.2 * shimmer * swell + 0.6 * body;
  }
  dsp::fadeOut(x, 0.2);
  return x;
}

Buffer shieldBreak() {
  Buffer x(dsp::samplesFor(0.7), 0.0);
  // Glass rings at inharmonic ratios; the higher ones die first.
  constexpr std::array<double, 6> ratio{1.0, 1.58, 2.31, 2.93, 3.77, 4.61};
  constexpr std::array<double, 6> decay{0.22, 0.16, 0.12, 0.09, 0.07, 0.05};
  std::array<dsp::Osc, 6> glass;
  dsp::Osc thump;
  dsp::Svf crackFilter;
  dsp::Noise noise(0x5B1D);
  // A few late shards tinkle after the hit; their times come from the fixed-seed noise.
  struct Shard {
    double at, hz;
  };
  std::array<Shard, 5> shards{};
  for (Shard& s : shards) {
    s.at = 0.07 + 0.3 * (0.5 + 0.5 * noise.next());
    s.hz = 3000.0 + 2500.0 * (0.5 + 0.5 * noise.next());
  }
  std::array<dsp::Osc, 5> shardOsc;
  const double f0 = 1400.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t = seconds(i);
    const double droop = 1.0 - 0.04 * std::min(t / 0.3, 1.0);
    double ring = 0.0;
    for (std::size_t p = 0; p < ratio.size(); ++p) {
      ring += glass[p].next(dsp::Wave::Sine, f0 * ratio[p] * droop) * dsp::pluck(t, 0.0008, decay[p]) /
              (1.0 + 0.3 * static_cast<double>(p));
    }
    const double crack = crackFilter.process(noise.next(), 3200.0, 0.7).high * dsp::pluck(t, 0.0005, 0.025);
    const double low =
        thump.next(dsp::Wave::Sine, 60.0 + 120.0 * std::exp(-t / 0.03)) * dsp::pluck(t, 0.001, 0.06);
    double tinkle = 0.0;
    for (std::size_t s = 0; s < shards.size(); ++s) {
      const double since = t - shards[s].at;
      if (since >= 0.0)
        tinkle += shardOsc[s].next(dsp::Wave::Sine, shards[s].hz) * dsp::pluck(since, 0.0005, 0.02);
    }
    x[i] = 0.55 * ring + 0.8 * crack + 0.6 * low + 0.25 * tinkle;
  }
  dsp::fadeOut(x, 0.12);
  return x;
}

Buffer death() {
  Buffer x(dsp::samplesFor(0.8), 0.0);
  dsp::Osc sawA{0.0}, sawB{0.5}, sub, thump;
  dsp::Svf tone, crash;
  dsp::Noise noise(0xDEAD);
  const double fall = 0.7;
  double held = 0.0;  // sample-and-hold state of the bit crusher
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t = seconds(i);
    const double k = std::min(t / fall, 1.0);
    const double hz = 880.0 * std::pow(55.0 / 880.0, k);  // four octaves down
    const double raw = sawA.next(dsp::Wave::Saw, hz * 1.01) + sawB.next(dsp::Wave::Saw, hz / 1.01) +
                       0.6 * sub.next(dsp::Wave::Square, hz / 2.0);
    // Crunch: hold every fourth sample and keep 5 bits of it.
    if (i % 4 == 0) held = std::round(raw / 2.6 * 16.0) / 16.0;
    const double crunched = tone.process(held, 7000.0 * std::pow(800.0 / 7000.0, k), 1.1).low;
    const double burst = crash.process(noise.next(), 6000.0 * std::pow(300.0 / 6000.0, k), 0.8).low *
                         dsp::pluck(t, 0.001, 0.22);
    const double boom =
        thump.next(dsp::Wave::Sine, 40.0 + 100.0 * std::exp(-t / 0.05)) * dsp::pluck(t, 0.001, 0.12);
    x[i] = (0.8 * crunched * dsp::pluck(t, 0.002, 0.35) + 0.7 * burst + 0.8 * boom);
  }
  dsp::fadeOut(x, 0.14);
  return x;
}

Buffer stage() {
  Buffer x(dsp::samplesFor(1.3), 0.0);
  // A quick climb up A minor, then the chord opens wide.
  constexpr std::array<double, 4> climb{69, 72, 76, 81};
  constexpr std::array<double, 5> chord{57, 64, 69, 72, 76};
  constexpr double noteGap = 0.06;
  constexpr double hit = noteGap * climb.size();
  std::array<Brass, climb.size()> climbVoices;
  std::array<Brass, chord.size()> chordVoices;
  dsp::Svf cymbal;
  dsp::Noise noise(0x57A6E);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t = seconds(i);
    double v = 0.0;
    for (std::size_t n = 0; n < climb.size(); ++n) {
      const double since = t - noteGap * static_cast<double>(n);
      if (since < 0.0 || since > 0.3) continue;
      v += 0.6 * climbVoices[n].next(dsp::midiHz(climb[n]), 3500.0) * dsp::pluck(since, 0.003, 0.06);
    }
    const double since = t - hit;
    if (since >= 0.0) {
      const double cutoff = 900.0 + 3500.0 * dsp::rampUp(since, 0.03) * std::exp(-since / 0.35);
      double c = 0.0;
      for (std::size_t n = 0; n < chord.size(); ++n) c += chordVoices[n].next(dsp::midiHz(chord[n]), cutoff);
      v += 0.45 * c * dsp::pluck(since, 0.005, 0.5);
      v += 0.3 * cymbal.process(noise.next(), 6000.0, 0.7).high * dsp::pluck(since, 0.001, 0.3);
    }
    x[i] = v;
  }
  dsp::echo(x, dsp::samplesFor(0.14), 0.3, 0.3);
  dsp::fadeOut(x, 0.25);
  return x;
}

Buffer newRecord() {
  Buffer x(dsp::samplesFor(1.6), 0.0);
  // Da-da-da-DAAA, landing on A major: the one bright chord in a minor game.
  struct Note {
    double at, length, midi;
  };
  constexpr double beat = 0.11;
  constexpr std::array<Note, 7> notes{{{0.0, 0.09, 76},
                                       {beat, 0.09, 76},
                                       {2 * beat, 0.09, 76},
                                       {3 * beat, 1.0, 81},
                                       {3 * beat, 1.0, 73},
                                       {3 * beat, 1.0, 69},
                                       {3 * beat, 1.0, 57}}};
  std::array<Brass, notes.size()> voices;
  constexpr std::array<double, 4> sparkle{93, 97, 100, 105};  // A6 C#7 E7 A7
  std::array<dsp::Osc, sparkle.size()> bells;
  dsp::Svf snare;
  dsp::Noise noise(0x4EC0);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t = seconds(i);
    double v = 0.0;
    for (std::size_t n = 0; n < notes.size(); ++n) {
      const double since = t - notes[n].at;
      if (since < 0.0) continue;
      const double gate = 1.0 - dsp::rampUp(since - notes[n].length, 0.03);
      if (gate <= 0.0) continue;
      const double vibrato = 1.0 + 0.003 * std::sin(dsp::kTau * 5.5 * since) * dsp::rampUp(since - 0.25, 0.2);
      const double cutoff = 600.0 + 3000.0 * dsp::rampUp(since, 0.04) * (0.5 + 0.5 * std::exp(-since / 0.3));
      v += 0.5 * voices[n].next(dsp::midiHz(notes[n].midi) * vibrato, cutoff) * dsp::rampUp(since, 0.004) *
           gate * std::exp(-since / 1.2);
    }
    for (std::size_t b = 0; b < sparkle.size(); ++b) {
      const double since = t - 3 * beat - 0.05 * static_cast<double>(b);
      if (since >= 0.0)
        v += 0.12 * bells[b].next(dsp::Wave::Sine, dsp::midiHz(sparkle[b])) * dsp::pluck(since, 0.001, 0.25);
    }
    double hits = 0.0;
    for (int h = 0; h < 4; ++h) hits += dsp::pluck(t - beat * h, 0.0005, h == 3 ? 0.12 : 0.04);
    v += 0.35 * snare.process(noise.next(), 2200.0, 0.8).band * hits;
    x[i] = v;
  }
  dsp::fadeOut(x, 0.3);
  return x;
}

}  // namespace hx::recipes
