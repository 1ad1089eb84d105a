#include <utility>

#include "content/sound/recipes.hpp"
#include "content/sound/sounds.hpp"
#include "content/sound/tracks.hpp"

namespace hx {
namespace {

struct Recipe {
  Sound sound;
  std::string_view name;
  dsp::Buffer (*make)();
  double peak;   // of full scale, after limiting: sets how loud the sound is played
  double drive;  // how hard the soft limiter leans on it
  bool loop;
};

// Levels as heard at full volumes (bench/sound_levels.sh measures them): the music at -16 LUFS;
// the one-shots 4 to 5 LU above it at their loudest 400 ms (the coin, heard often, 3), never
// past -1 dBTP; the click, a few milliseconds long, and the turning hiss, held for most of a
// run, under it.
constexpr std::array<Recipe, kSoundCount> kRecipes{{
    {Sound::Turn, "Turn", recipes::turn, 0.28, 1.2, true},
    {Sound::Death, "Death", recipes::death, 0.59, 2.5, false},
    {Sound::Click, "Click", recipes::click, 0.5, 1.2, false},
    {Sound::Coin, "Coin", recipes::coin, 0.39, 1.5, false},
    {Sound::PowerUp, "PowerUp", recipes::powerUp, 0.34, 1.3, false},
    {Sound::Shield, "Shield", recipes::shield, 0.46, 1.3, false},
    {Sound::ShieldBreak, "ShieldBreak", recipes::shieldBreak, 0.5, 3.0, false},
    {Sound::Stage, "Stage", recipes::stage, 0.54, 1.6, false},
    {Sound::NewRecord, "NewRecord", recipes::newRecord, 0.49, 1.6, false},
    {Sound::Music, "Music", recipes::music, music::ceiling(1), music::kDrive, true},
}};

constexpr std::size_t indexOf(Sound sound) noexcept { return static_cast<std::size_t>(sound); }

constexpr bool tableInOrder() {
  for (std::size_t i = 0; i < kRecipes.size(); ++i) {
    if (indexOf(kRecipes[i].sound) != i || kAllSounds[i] != kRecipes[i].sound) return false;
  }
  return true;
}
static_assert(tableInOrder(), "kRecipes and kAllSounds follow the order of Sound");

}  // namespace

std::string_view soundName(Sound sound) noexcept { return kRecipes[indexOf(sound)].name; }

std::optional<Sound> soundByName(std::string_view name) noexcept {
  for (const Recipe& r : kRecipes) {
    if (r.name == name) return r.sound;
  }
  return std::nullopt;
}

bool isLoop(Sound sound) noexcept { return kRecipes[indexOf(sound)].loop; }

Clip synthesize(Sound sound) {
  const Recipe& r = kRecipes[indexOf(sound)];
  return dsp::finish(r.make(), r.peak, r.drive);
}

SoundBank::SoundBank() {
  // The music recipe is long: made only when asked for, never ahead with the effects.
  for (const Sound s : kAllSounds) {
    if (s == Sound::Music)
      addLong(s, [s] { return synthesize(s); });
    else
      add(s, [s] { return synthesize(s); });
  }
#ifdef __EMSCRIPTEN__
  // No threads in the browser to make a track as it plays: it is held whole.
  for (int n = 1; n <= music::kTrackCount; ++n) addLong(music::trackId(n), [n] { return music::trackClip(n); });
#else
  for (int n = 1; n <= music::kTrackCount; ++n) addLong(music::trackId(n), [n] { return music::trackStream(n); });
#endif
  setButtonClick(Sound::Click);
}

std::shared_ptr<const Clip> SoundBank::get(std::string_view name) const {
  const std::optional<Sound> s = soundByName(name);
  return s ? get(*s) : nullptr;
}

}  // namespace hx
