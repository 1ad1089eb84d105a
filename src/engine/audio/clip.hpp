#pragma once
// A mono 16-bit sound held in memory; the synthesiser makes them, Audio plays them.
#include <cstdint>
#include <vector>

namespace hx {

struct Clip {
  std::vector<std::int16_t> pcm;
  int sampleRate = 44100;  // mono

  [[nodiscard]] float seconds() const noexcept {
    return sampleRate > 0 ? static_cast<float>(pcm.size()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

}  // namespace hx
