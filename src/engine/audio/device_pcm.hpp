#pragma once
// Turns a mono clip into the bytes the open device mixes (its rate, format, channels).
#include <cstdint>
#include <vector>

#include "engine/audio/clip.hpp"

namespace hx {

struct DeviceFormat {
  int rate = 44100;
  std::uint16_t format = 0;  // an SDL AudioFormat
  int channels = 2;
};

// Empty when SDL cannot convert to that format.
[[nodiscard]] std::vector<std::uint8_t> toDevicePcm(const Clip& clip, const DeviceFormat& device);

}  // namespace hx
