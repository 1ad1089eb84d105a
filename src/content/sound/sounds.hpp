#pragma once
// Every sound the game makes is synthesised here, identically on every run.
// To add one: name it in `Sound` and kAllSounds, declare its recipe in recipes.hpp and
// write it (effects.cpp, or a file of its own) from the helpers in engine/audio/synth_dsp.hpp,
// with a ramp in and a fade out so it neither starts nor ends in a click; then give it a row
// in kRecipes (sound_bank.cpp) and an expected length in tests/audio/synth_test.cpp.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/clip_bank.hpp"

namespace hx {

enum class Sound { Turn, Death, Click, Coin, PowerUp, Shield, ShieldBreak, Stage, NewRecord, Music };
inline constexpr std::array kAllSounds{Sound::Turn,      Sound::Death,  Sound::Click,       Sound::Coin,
                                       Sound::PowerUp,   Sound::Shield, Sound::ShieldBreak, Sound::Stage,
                                       Sound::NewRecord, Sound::Music};
inline constexpr std::size_t kSoundCount = kAllSounds.size();

// The enumerator's own spelling: "Turn", "ShieldBreak", ...
[[nodiscard]] std::string_view soundName(Sound sound) noexcept;
[[nodiscard]] std::optional<Sound> soundByName(std::string_view name) noexcept;
// Turn and Music are made to repeat seamlessly; play them looping.
[[nodiscard]] bool isLoop(Sound sound) noexcept;

// Builds one sound from scratch; the Music takes the longest (about 0.2 s in a release build).
[[nodiscard]] Clip synthesize(Sound sound);

// The engine's clip bank holding every Sound, each built once when first asked for; the
// buttons click with Sound::Click.
class SoundBank final : public ClipBank {
 public:
  SoundBank();
  using ClipBank::get;
  // Null for a name that is no Sound.
  [[nodiscard]] std::shared_ptr<const Clip> get(std::string_view name) const;
};

}  // namespace hx
