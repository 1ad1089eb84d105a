/*
 * Gives a scene a looping audio source and a MusicVolume that holds the track ids, track n in slot
 * n - 1.
 */
#include "scenes/scene_music.hpp"

#include "content/sound/tracks.hpp"
#include "engine/audio/audio_source.hpp"
#include "settings/volumes.hpp"

namespace hx {

void addSceneMusic(Scene& s) {
  GameObject& o = s.create("Music");
  o.add<AudioSource>().loop = true;
  auto& music = o.add<MusicVolume>();
  for (int n = 1; n <= music::kTrackCount; ++n) music.audio[static_cast<std::size_t>(n - 1)] = music::trackId(n);
}

}  // namespace hx
