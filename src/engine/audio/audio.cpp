#include "engine/audio/audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/device_pcm.hpp"
#include "engine/audio/loop_feed.hpp"

namespace hx {
namespace {

constexpr int kMusicChannel = 0;  // effects use 1..kVoices
constexpr int kChannels = Audio::kVoices + 1;
constexpr int kRate = 44100;
constexpr int kFullVolume = 128;
constexpr int kStopFadeMs = 25;  // halting mid-wave clicks; a short fade does not
constexpr int kMusicFadeMs = 150;
constexpr std::size_t kFeedPiece = 11025;  // a quarter of a second made ahead for clips made as they play
#ifdef __EMSCRIPTEN__
constexpr int kBufferFrames = 2048;  // browsers underrun on small buffers
#else
constexpr int kBufferFrames = 1024;
#endif

int mixVolume(float volume) noexcept {
  if (!(volume > 0.0f)) return 0;  // also NaN
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * kFullVolume));
}

class AudioSubsystem {
 public:
  AudioSubsystem() : ok_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
  ~AudioSubsystem() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioSubsystem(const AudioSubsystem&) = delete;
  AudioSubsystem& operator=(const AudioSubsystem&) = delete;
  [[nodiscard]] bool ok() const noexcept { return ok_; }

 private:
  bool ok_;
};

// One channel of the mix. The mixer's thread reads and advances it; the game's thread changes
// it only with the device locked, and lets go of what it held after unlocking.
struct Channel {
  int voice = -1;        // id of the voice last started here
  bool stopped = false;  // stop() asked; the fade may still be running
  bool active = false;   // sounding (the mixer clears it when a clip ends or a fade runs out)
  bool loop = false;
  int volume = kFullVolume;
  int fadeTotal = 0;  // samples of the fade-out; 0 when not fading
  int fadeLeft = 0;
  std::shared_ptr<const Clip> clip;    // kept alive while it sounds
  std::vector<std::int16_t> resampled;  // a clip made at another rate, in the mix's
  const std::int16_t* samples = nullptr;
  std::size_t size = 0;
  std::size_t at = 0;
  std::unique_ptr<LoopFeed> feed;  // for a clip made as it plays
};

}  // namespace

// Our own mixer over one SDL device: every sound is mono at the synthesiser's rate, so clips
// are mixed straight from their own samples and SDL spreads the mix over the speakers.
struct Audio::Device {
  AudioSubsystem sdl;
  SDL_AudioDeviceID id = 0;
  std::array<Channel, kChannels> channels;
  std::vector<std::int32_t> sum;       // the mix before it is clipped
  std::vector<std::int16_t> fed;       // a feed's samples for one pass
  std::function<void(std::span<const std::int16_t>)> listener;
  int nextSerial = 0;

  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    if (id != 0) SDL_CloseAudioDevice(id);  // the mixer stops before the channels go
  }

  [[nodiscard]] bool start(std::string& error) {
    if (!sdl.ok()) {
      error = SDL_GetError();
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = &Device::mixInto;
    want.userdata = this;
    SDL_AudioSpec have{};
    sum.resize(kBufferFrames);
    fed.resize(kBufferFrames);
    // No changes allowed: SDL converts to whatever the hardware wants.
    id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
      error = SDL_GetError();
      return false;
    }
    SDL_PauseAudioDevice(id, 0);
    return true;
  }

  class Locked {
   public:
    explicit Locked(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
    ~Locked() { SDL_UnlockAudioDevice(d_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

   private:
    SDL_AudioDeviceID d_;
  };

  static void mixInto(void* self, Uint8* stream, int len) {
    auto& d = *static_cast<Device*>(self);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    std::size_t left = static_cast<std::size_t>(std::max(len, 0)) / sizeof(std::int16_t);
    while (left > 0) {
      const std::size_t n = std::min(left, d.sum.size());
      d.mix(std::span(out, n));
      out += n;
      left -= n;
    }
  }

  void mix(std::span<std::int16_t> out) {
    const std::size_t n = out.size();
    std::fill_n(sum.begin(), n, 0);
    for (Channel& c : channels) {
      if (c.active) mixChannel(c, n);
    }
    for (std::size_t i = 0; i < n; ++i)
      out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum[i], INT16_MIN, INT16_MAX));
    if (listener) listener(std::span<const std::int16_t>(out.data(), n));
  }

  void mixChannel(Channel& c, std::size_t n) {
    const std::int16_t* from = nullptr;
    std::size_t got = 0;
    if (c.feed) {
      // A feed that has not caught up leaves a gap; its fade runs on all the same.
      got = c.feed->take(std::span(fed.data(), n));
      from = fed.data();
    }
    for (std::size_t i = 0; i < n; ++i) {
      std::int32_t s = 0;
      if (from) {
        s = i < got ? from[i] : 0;
      } else {
        if (c.at >= c.size) {
          if (!c.loop || c.size == 0) return end(c);
          c.at = 0;
        }
        s = c.samples[c.at++];
      }
      int volume = c.volume;
      if (c.fadeTotal > 0) {
        volume = static_cast<int>(static_cast<long>(volume) * c.fadeLeft / c.fadeTotal);
        if (--c.fadeLeft <= 0) {
          sum[i] += s * volume / kFullVolume;
          return end(c);
        }
      }
      sum[i] += s * volume / kFullVolume;
    }
  }

  // On the mixer's thread: the clip goes at once, so the music of the scene before is not held
  // while the next one's is made; the feed's worker ends by itself.
  static void end(Channel& c) {
    c.active = false;
    c.clip.reset();
    c.samples = nullptr;
    c.size = 0;
    if (c.feed) c.feed->stop();
  }

  // Starts the clip on the channel from its first sample. What the channel held before is let
  // go on this thread, after the mixer has let go of it.
  bool startOn(int ch, const std::shared_ptr<const Clip>& clip, int volume, bool loop) {
    Channel fresh;
    fresh.clip = clip;
    fresh.loop = loop;
    fresh.volume = volume;
    if (clip->streamed()) {
      // Made as it plays: always round and round, and only at the mix's rate.
      if (!loop || clip->sampleRate != kRate) return false;
      fresh.feed = std::make_unique<LoopFeed>(clip->stream, kFeedPiece);
    } else if (clip->sampleRate == kRate) {
      fresh.samples = clip->pcm.data();
      fresh.size = clip->pcm.size();
    } else {
      const std::vector<std::uint8_t> bytes = toDevicePcm(*clip, DeviceFormat{kRate, AUDIO_S16SYS, 1});
      fresh.resampled.resize(bytes.size() / sizeof(std::int16_t));
      std::copy_n(bytes.data(), fresh.resampled.size() * sizeof(std::int16_t),
                  reinterpret_cast<std::uint8_t*>(fresh.resampled.data()));
      fresh.samples = fresh.resampled.data();
      fresh.size = fresh.resampled.size();
    }
    if (!fresh.feed && fresh.size == 0) return false;
    fresh.active = true;
    Channel& c = channels[static_cast<std::size_t>(ch)];
    fresh.voice = c.voice;
    {
      const Locked hold(id);
      std::swap(c, fresh);
    }
    return true;  // `fresh` now holds the old channel and lets go of it here
  }

  [[nodiscard]] bool activeOn(int ch) const {
    const Locked hold(id);
    return channels[static_cast<std::size_t>(ch)].active;
  }

  [[nodiscard]] int newVoiceId(int channel) {
    if (nextSerial >= INT_MAX / kChannels) nextSerial = 0;
    return nextSerial++ * kChannels + channel;
  }

  // The channel of a live voice id, or -1 for ids that ended or never were.
  [[nodiscard]] int channelOf(int voice) const {
    if (voice < 0) return -1;
    const int ch = voice % kChannels;
    if (ch == kMusicChannel) return -1;
    const Channel& c = channels[static_cast<std::size_t>(ch)];
    if (c.voice != voice || c.stopped || !activeOn(ch)) return -1;
    return ch;
  }

  void fadeOut(int ch, int ms) {
    const Locked hold(id);
    Channel& c = channels[static_cast<std::size_t>(ch)];
    c.stopped = true;
    if (!c.active || c.fadeTotal > 0) return;  // a fade already running keeps its pace
    c.fadeTotal = c.fadeLeft = std::max(1, kRate * ms / 1000);
  }

  void setVolume(int ch, int volume) {
    const Locked hold(id);
    channels[static_cast<std::size_t>(ch)].volume = volume;
  }
};

std::unique_ptr<Audio> Audio::open(bool wantDevice) {
  if (!wantDevice) return std::unique_ptr<Audio>(new Audio(nullptr));
  auto device = std::make_unique<Device>();
  std::string error;
  if (!device->start(error)) {
    device.reset();  // close what did open before reporting
    std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", error.c_str());
  }
  return std::unique_ptr<Audio>(new Audio(std::move(device)));
}

Audio::Audio(std::unique_ptr<Device> device) : device_(std::move(device)) {}
Audio::~Audio() = default;

bool Audio::hasDevice() const noexcept { return device_ != nullptr; }

int Audio::play(std::shared_ptr<const Clip> clip, float volume, bool loop) {
  if (!device_ || !clip || clip->empty()) return -1;
  int free = -1;
  for (int ch = 1; ch < kChannels; ++ch) {
    if (!device_->activeOn(ch)) {
      free = ch;
      break;
    }
  }
  if (free < 0) return -1;
  if (!device_->startOn(free, clip, mixVolume(volume), loop)) return -1;
  Channel& c = device_->channels[static_cast<std::size_t>(free)];
  c.voice = device_->newVoiceId(free);
  c.stopped = false;
  return c.voice;
}

void Audio::stop(int voice) {
  if (!device_) return;
  const int ch = device_->channelOf(voice);
  if (ch >= 0) device_->fadeOut(ch, kStopFadeMs);
}

bool Audio::isPlaying(int voice) const { return device_ && device_->channelOf(voice) >= 0; }

void Audio::setVoiceVolume(int voice, float volume) {
  if (!device_) return;
  const int ch = device_->channelOf(voice);
  if (ch >= 0) device_->setVolume(ch, mixVolume(volume));
}

void Audio::playMusic(std::shared_ptr<const Clip> clip, float volume) {
  if (!device_) return;
  if (!clip || clip->empty() || !device_->startOn(kMusicChannel, clip, mixVolume(volume), true)) {
    stopMusic();
    return;
  }
  device_->channels[kMusicChannel].stopped = false;
}

void Audio::setMusicVolume(float volume) {
  if (!device_) return;
  if (device_->channels[kMusicChannel].stopped) return;  // leave a fade-out alone
  device_->setVolume(kMusicChannel, mixVolume(volume));
}

void Audio::stopMusic() {
  if (!device_) return;
  device_->fadeOut(kMusicChannel, kMusicFadeMs);
}

int Audio::sounding() const {
  if (!device_) return 0;
  int n = 0;
  for (int ch = 0; ch < kChannels; ++ch) n += device_->activeOn(ch) ? 1 : 0;
  return n;
}

void Audio::setListener(std::function<void(std::span<const std::int16_t>)> listener) {
  if (!device_) return;
  std::function<void(std::span<const std::int16_t>)> old;
  {
    const Device::Locked hold(device_->id);
    old = std::exchange(device_->listener, std::move(listener));
  }
}

}  // namespace hx
