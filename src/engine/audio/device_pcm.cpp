/*
 * Runs a clip's samples through SDL's audio converter, in place in a single byte buffer, and trims
 * the result to whole frames for the mixer.
 */
#include "engine/audio/device_pcm.hpp"

#include <SDL.h>

#include <cstring>
#include <limits>

namespace hx {

std::vector<std::uint8_t> toDevicePcm(const Clip& clip, const DeviceFormat& device) {
  const std::size_t inBytes = clip.pcm.size() * sizeof(std::int16_t);
  // A streamed clip keeps its pcm empty, so it also ends here with no bytes; the upper bound keeps
  // the length within the int that SDL takes.
  if (inBytes == 0 || clip.sampleRate <= 0 ||
      inBytes > static_cast<std::size_t>(std::numeric_limits<int>::max() / 8)) {
    return {};
  }
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, device.format,
                                      static_cast<Uint8>(device.channels), device.rate);
  if (built < 0) return {};

  const int lenMult = built == 0 ? 1 : cvt.len_mult;
  // SDL converts inside this buffer, so it must hold len_mult times the input.
  std::vector<std::uint8_t> bytes(inBytes * static_cast<std::size_t>(lenMult));
  std::memcpy(bytes.data(), clip.pcm.data(), inBytes);
  if (built == 0) return bytes;  // already the device's format

  cvt.buf = bytes.data();
  cvt.len = static_cast<int>(inBytes);
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
  // The mixer steps whole frames; drop a torn one the resampler may leave.
  const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(device.format) / 8) *
                            static_cast<std::size_t>(device.channels);
  // For 16-bit stereo a frame is 4 bytes, so 1003 bytes become 1000.
  if (frame > 0) bytes.resize(bytes.size() - bytes.size() % frame);
  return bytes;
}

}  // namespace hx
