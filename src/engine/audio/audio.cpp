#include "engine/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/device_pcm.hpp"
#include "engine/audio/loop_feed.hpp"

namespace hx {
namespace {

constexpr int kMusicChannel = 0;  // effects use 1..kVoices
constexpr int kChannels = Audio::kVoices + 1;
constexpr int kStopFadeMs = 25;  // halting mid-wave clicks; a short fade does not
constexpr int kMusicFadeMs = 150;
#ifdef __EMSCRIPTEN__
constexpr int kBufferFrames = 2048;  // browsers underrun on small buffers
#else
constexpr int kBufferFrames = 1024;
#endif

int mixVolume(float volume) noexcept {
  if (!(volume > 0.0f)) return 0;  // also NaN
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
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

class MixerSession {
 public:
  explicit MixerSession(bool attempt) {
    if (!attempt) return;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0) {
      SDL_SetError("the mixer is already open elsewhere");
      return;
    }
    // Every sound is mono: the mixer mixes one side and SDL spreads it over the speakers, so the
    // clips are mixed as they are, never copied out in stereo.
    ok_ = Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) == 0;
  }
  ~MixerSession() {
    if (ok_) Mix_CloseAudio();
  }
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;
  [[nodiscard]] bool ok() const noexcept { return ok_; }

 private:
  bool ok_ = false;
};

struct FreeChunk {
  void operator()(Mix_Chunk* c) const noexcept { Mix_FreeChunk(c); }  // halts channels still on it
};

// A clip in the device's format, wrapped as a mixer chunk over our own bytes, or over the clip's
// own samples when it is in that format already (the chunk does not own them; it goes first).
struct DeviceChunk {
  std::shared_ptr<const Clip> clip;
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
};

// A looping clip is not converted whole: the channel loops a short silent chunk and an effect
// on it writes the clip, converted as it plays. Music would otherwise sit in memory twice
// over (and once more in stereo). A clip made as it plays comes from a feed that a worker keeps
// a little ahead. The effect runs on the mixer's thread with the device locked.
class LoopStream {
 public:
  LoopStream(std::shared_ptr<const Clip> clip, const DeviceFormat& device)
      : clip_(std::move(clip)),
        stream_(SDL_NewAudioStream(AUDIO_S16SYS, 1, clip_->sampleRate, static_cast<SDL_AudioFormat>(device.format),
                                   static_cast<Uint8>(device.channels), device.rate)) {
    if (stream_ && clip_->streamed()) feed_ = std::make_unique<LoopFeed>(clip_->stream, kFeedPiece);
  }
  ~LoopStream() {
    if (stream_) SDL_FreeAudioStream(stream_);
  }
  LoopStream(const LoopStream&) = delete;
  LoopStream& operator=(const LoopStream&) = delete;
  [[nodiscard]] bool ok() const noexcept { return stream_ != nullptr; }

  static void effect(int, void* out, int len, void* self) { static_cast<LoopStream*>(self)->fill(out, len); }
  // The channel has stopped (a fade ran out): the clip goes at once, so the music of the scene
  // before is not held while the next one's is made.
  static void done(int, void* self) {
    auto* me = static_cast<LoopStream*>(self);
    me->clip_.reset();
    if (me->feed_) me->feed_->stop();
  }

 private:
  static constexpr std::size_t kPiece = 1024;
  static constexpr std::size_t kFeedPiece = 11025;  // a quarter of a second at the synthesiser's rate

  // The clip's next samples into piece_, or none.
  std::size_t pull() {
    if (feed_) return feed_->take(piece_);
    const std::vector<std::int16_t>& pcm = clip_->pcm;
    const std::size_t n = std::min(kPiece, pcm.size() - at_);
    std::copy_n(pcm.data() + at_, n, piece_.data());
    at_ += n;
    if (at_ == pcm.size()) at_ = 0;
    return n;
  }

  void fill(void* out, int len) {
    if (!clip_) {
      SDL_memset(out, 0, static_cast<std::size_t>(len));
      return;
    }
    while (SDL_AudioStreamAvailable(stream_) < len) {
      const std::size_t n = pull();  // a feed that has not caught up leaves a gap, never a stall
      if (n == 0 || SDL_AudioStreamPut(stream_, piece_.data(), static_cast<int>(n * sizeof(std::int16_t))) != 0) break;
    }
    const int got = SDL_AudioStreamGet(stream_, out, len);
    if (got < len) SDL_memset(static_cast<Uint8*>(out) + std::max(got, 0), 0, static_cast<std::size_t>(len - std::max(got, 0)));
  }

  std::shared_ptr<const Clip> clip_;
  SDL_AudioStream* stream_;
  std::unique_ptr<LoopFeed> feed_;  // for a clip made as it plays
  std::array<std::int16_t, kPiece> piece_{};
  std::size_t at_ = 0;
};

struct Channel {
  int voice = -1;                      // id of the voice last started here
  bool stopped = false;                // stop() asked; the fade may still be running
  std::shared_ptr<DeviceChunk> chunk;  // keeps the bytes alive while mixed
  std::unique_ptr<LoopStream> stream;  // a looping clip played through the effect
};

}  // namespace

struct Audio::Device {
  AudioSubsystem sdl;
  MixerSession mixer{sdl.ok()};
  DeviceFormat format;
  std::vector<std::shared_ptr<DeviceChunk>> converted;  // one per clip seen
  std::shared_ptr<DeviceChunk> silence;                 // looped under streamed clips
  std::array<Channel, kChannels> channels;              // index = mixer channel
  int nextSerial = 0;

  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    if (mixer.ok()) Mix_HaltChannel(-1);  // before the chunks go
  }

  [[nodiscard]] bool start(std::string& error) {
    if (!sdl.ok() || !mixer.ok()) {
      error = SDL_GetError();
      return false;
    }
    Uint16 fmt = 0;
    Mix_QuerySpec(&format.rate, &fmt, &format.channels);
    format.format = fmt;
    if (Mix_AllocateChannels(kChannels) != kChannels) {
      error = "could not allocate mixer channels";
      return false;
    }
    return true;
  }

  std::shared_ptr<DeviceChunk> chunkFor(const std::shared_ptr<const Clip>& clip) {
    // Forget conversions whose clip nobody else holds any more: it can never be played again.
    std::erase_if(converted, [](const std::shared_ptr<DeviceChunk>& c) {
      return c.use_count() == 1 && c->clip.use_count() == 1;
    });
    const auto found =
        std::find_if(converted.begin(), converted.end(), [&](const auto& c) { return c->clip == clip; });
    if (found != converted.end()) return *found;

    auto made = std::make_shared<DeviceChunk>();
    made->clip = clip;
    const std::size_t ownBytes = clip->pcm.size() * sizeof(std::int16_t);
    std::uint8_t* data = nullptr;
    std::size_t size = 0;
    if (isDeviceFormat(*clip) && ownBytes <= std::numeric_limits<Uint32>::max()) {
      // The mixer only reads a chunk's samples (effects get a copy), so the clip's own will do.
      data = const_cast<std::uint8_t*>(reinterpret_cast<const std::uint8_t*>(clip->pcm.data()));
      size = ownBytes;
    } else {
      made->bytes = toDevicePcm(*clip, format);
      data = made->bytes.data();
      size = made->bytes.size();
    }
    if (size == 0 || size > std::numeric_limits<Uint32>::max()) return nullptr;
    made->chunk.reset(Mix_QuickLoad_RAW(data, static_cast<Uint32>(size)));
    if (!made->chunk) return nullptr;
    converted.push_back(made);
    return made;
  }

  [[nodiscard]] bool isDeviceFormat(const Clip& clip) const noexcept {
    return format.format == AUDIO_S16SYS && format.channels == 1 && format.rate == clip.sampleRate;
  }

  std::shared_ptr<DeviceChunk> silentChunk() {
    if (silence) return silence;
    auto made = std::make_shared<DeviceChunk>();
    const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format.format) / 8) *
                              static_cast<std::size_t>(std::max(format.channels, 1));
    made->bytes.assign(frame * static_cast<std::size_t>(kBufferFrames), 0);
    made->chunk.reset(Mix_QuickLoad_RAW(made->bytes.data(), static_cast<Uint32>(made->bytes.size())));
    if (!made->chunk) return nullptr;
    silence = made;
    return made;
  }

  // A looping clip starts on the channel through its own stream, from the clip's first sample.
  bool startStreamOn(int ch, const std::shared_ptr<const Clip>& clip, int volume) {
    auto chunk = silentChunk();
    auto stream = std::make_unique<LoopStream>(clip, format);
    if (!chunk || !stream->ok()) return false;
    if (Mix_Playing(ch) != 0) Mix_HaltChannel(ch);  // also takes the old stream's effect off
    Mix_UnregisterAllEffects(ch);
    if (Mix_RegisterEffect(ch, &LoopStream::effect, &LoopStream::done, stream.get()) == 0) return false;
    if (!startOn(ch, std::move(chunk), volume, -1)) {
      Mix_UnregisterAllEffects(ch);
      return false;
    }
    channels[static_cast<std::size_t>(ch)].stream = std::move(stream);
    return true;
  }

  // Any clip on the channel: looping ones streamed, the rest converted once and kept.
  bool startClipOn(int ch, const std::shared_ptr<const Clip>& clip, int volume, bool loop) {
    if (loop) return startStreamOn(ch, clip, volume);
    auto chunk = chunkFor(clip);
    if (!chunk) return false;
    if (Mix_Playing(ch) != 0) Mix_HaltChannel(ch);
    Mix_UnregisterAllEffects(ch);
    if (!startOn(ch, std::move(chunk), volume, 0)) return false;
    channels[static_cast<std::size_t>(ch)].stream.reset();
    return true;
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
    if (c.voice != voice || c.stopped || Mix_Playing(ch) == 0) return -1;
    return ch;
  }

  // Starts the chunk on the channel at the given volume. The channel's old chunk
  // is released only after the mixer has let go of it.
  bool startOn(int ch, std::shared_ptr<DeviceChunk> chunk, int volume, int loops) {
    // A running fade would overwrite the volume we set; end it first.
    if (Mix_Playing(ch) != 0) Mix_HaltChannel(ch);
    Mix_Volume(ch, volume);  // before it starts, so no block plays at the old volume
    if (Mix_PlayChannel(ch, chunk->chunk.get(), loops) != ch) return false;
    Channel& c = channels[static_cast<std::size_t>(ch)];
    c.chunk = std::move(chunk);
    c.stopped = false;
    return true;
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
    if (Mix_Playing(ch) == 0) {
      free = ch;
      break;
    }
  }
  if (free < 0) return -1;
  if (!device_->startClipOn(free, clip, mixVolume(volume), loop)) return -1;
  const int id = device_->newVoiceId(free);
  device_->channels[static_cast<std::size_t>(free)].voice = id;
  return id;
}

void Audio::stop(int voice) {
  if (!device_) return;
  const int ch = device_->channelOf(voice);
  if (ch < 0) return;
  device_->channels[static_cast<std::size_t>(ch)].stopped = true;
  Mix_FadeOutChannel(ch, kStopFadeMs);
}

bool Audio::isPlaying(int voice) const { return device_ && device_->channelOf(voice) >= 0; }

void Audio::setVoiceVolume(int voice, float volume) {
  if (!device_) return;
  const int ch = device_->channelOf(voice);
  if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void Audio::playMusic(std::shared_ptr<const Clip> clip, float volume) {
  if (!device_) return;
  if (!clip || clip->empty()) {
    stopMusic();
    return;
  }
  if (!device_->startClipOn(kMusicChannel, clip, mixVolume(volume), true)) stopMusic();
}

void Audio::setMusicVolume(float volume) {
  if (!device_) return;
  if (device_->channels[kMusicChannel].stopped) return;  // leave a fade-out alone
  Mix_Volume(kMusicChannel, mixVolume(volume));
}

void Audio::stopMusic() {
  if (!device_) return;
  device_->channels[kMusicChannel].stopped = true;
  Mix_FadeOutChannel(kMusicChannel, kMusicFadeMs);
}

}  // namespace hx
