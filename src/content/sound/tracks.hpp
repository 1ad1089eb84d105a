#pragma once
// The game's ten music tracks. Track 1 is the original synthwave loop; tracks 2 to 10 are
// composed from a style each (tempo, key, chords, instruments, drums), so they differ at
// once in pace and colour. Every track is a seamless loop of whole bars.
#include <array>
#include <string_view>

#include "engine/audio/clip_bank.hpp"
#include "engine/audio/synth_dsp.hpp"

namespace hx::music {

inline constexpr int kTrackCount = 10;

// Clip ids of tracks 1 to 10, clear of the game's sounds.
[[nodiscard]] constexpr ClipId trackId(int n) noexcept { return ClipId(100 + n - 1); }

enum class Drums { None, FourOnTheFloor, Breakbeat, HalfTime, Shuffle };
enum class Bass { Eighths, Octaves, Offbeat, Held, Walking };

struct Style {
  std::string_view name;
  double bpm;
  int root;                      // MIDI note of the key's tonic, second octave
  bool minor;
  std::array<int, 8> chords;     // scale degrees 0..6, two bars each
  dsp::Wave lead;
  dsp::Wave bassWave;
  Bass bass;
  Drums drums;
  bool pad;
  double leadCutoff;             // Hz, the lead's brightness
  int arpEvery;                  // sixteenths between lead notes (1 busy .. 4 sparse)
  double echo;                   // 0 dry .. 0.5 wide
};

// Styles of tracks 2 to 10.
[[nodiscard]] const std::array<Style, kTrackCount - 1>& styles() noexcept;

// How the tracks are finished (dsp::finish): the limiter's drive, and each track's loudest
// sample, which sets it at -16 LUFS like the others (bench/sound_levels.sh measures them).
inline constexpr double kDrive = 1.4;
inline constexpr std::array<double, kTrackCount> kCeilings{0.402, 0.461, 0.362, 0.281, 0.350,
                                                           0.426, 0.342, 0.426, 0.375, 0.354};
[[nodiscard]] constexpr double ceiling(int n) noexcept {
  return n >= 1 && n <= kTrackCount ? kCeilings[static_cast<std::size_t>(n - 1)] : 0.0;
}

// Track n, 1 to 10; anything else gives an empty buffer.
[[nodiscard]] dsp::Buffer track(int n);
// Track n as a clip: mixed under the effects, as the game plays it. It is made a block at a time
// (four seconds unless asked), so making it holds the clip and a few blocks, not the whole track in doubles.
inline constexpr std::size_t kTrackBlock = 4 * dsp::kRate;
[[nodiscard]] Clip trackClip(int n, std::size_t blockSamples = kTrackBlock);
// Track n made as it plays, the same samples as trackClip(n): making it only finds how loud it
// gets (a pass of kLoudestBlock at a time); each play then holds a block of playBlock.
inline constexpr std::size_t kLoudestBlock = dsp::kRate;
inline constexpr std::size_t kPlayBlock = dsp::kRate / 4;
[[nodiscard]] Clip trackStream(int n, std::size_t playBlock = kPlayBlock);

}  // namespace hx::music
