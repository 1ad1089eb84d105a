#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/keys.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_bank.hpp"
#include "settings/volumes.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// The window's first frame is shown before the sound device opens: a scene built without it
// must start its music and its loops once it is there, at the volumes they hold by then.
TEST(LateAudio, MusicAndLoopsStartWhenTheDeviceArrives) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  test::TestEngine t;
  ClipBank bank;
  auto tone = [] { return Clip{std::vector<std::int16_t>(4410, 1000), 44100}; };
  for (int n = 0; n < 10; ++n) bank.addLong(ClipId(100 + n), tone);
  Platform p;
  p.prefs = &t.prefs;
  p.clock = &t.clock;
  p.ads = &t.ads;
  p.device = &t.device;
  p.sounds = &bank;
  t.engine = std::make_unique<Engine>(p, 1);
  t.prefs.setFloat(keys::volume, 0.5f);

  AudioSource* music = nullptr;
  AudioSource* loop = nullptr;
  t.open([&](Scene& s) {
    GameObject& o = s.create("Music");
    music = &o.add<AudioSource>();
    auto& m = o.add<MusicVolume>();
    for (int n = 0; n < 10; ++n) m.audio[static_cast<std::size_t>(n)] = ClipId(100 + n);
    loop = &s.create("Hum").add<AudioSource>(std::make_shared<const Clip>(tone()), 0.7f, true);
    loop->play();
  });
  t.frames(3);
  EXPECT_FALSE(music->isPlaying()) << "no device yet: the music waits";
  t.prefs.setFloat(keys::volume, 0.3f);  // moved while waiting

  const auto audio = Audio::open(true);
  if (!audio->hasDevice()) GTEST_SKIP() << "no dummy audio driver here";
  t->setAudio(audio.get());
  t.frames(3);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->timesStarted(), 1);
  EXPECT_FLOAT_EQ(music->volume, 0.3f);
  EXPECT_EQ(Mix_Playing(-1), 2) << "the music and the loop both reach the mixer";
  t.engine.reset();  // sources stop their voices while the device is still open
}

// With no sound device at all the music stops waiting and starts silent, as in a headless run,
// without making a track.
TEST(LateAudio, NoDeviceStartsTheMusicSilent) {
  test::TestEngine t;
  AudioSource* music = nullptr;
  t.open([&](Scene& s) {
    GameObject& o = s.create("Music");
    music = &o.add<AudioSource>();
    o.add<MusicVolume>();
  });
  const auto silent = Audio::open(false);
  t->setAudio(silent.get());
  t.frames(2);
  EXPECT_EQ(music->timesStarted(), 1);
  EXPECT_FALSE(music->isPlaying());
  t.engine.reset();
}

}  // namespace
}  // namespace hx
