#pragma once
// A mono 16-bit sound: held in memory (the synthesiser makes them, Audio plays them), or a long
// loop that is made as it plays, so that none of it sits in memory whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace hx {

// One play of a loop: from its first sample on, round and round without a seam.
class PcmLoop {
 public:
  virtual ~PcmLoop() = default;
  // Fills `out` with the samples that follow.
  virtual void read(std::span<std::int16_t> out) = 0;
};

struct Clip {
  std::vector<std::int16_t> pcm;
  int sampleRate = 44100;  // mono
  // Set for a loop made as it plays: pcm stays empty and every play reads a fresh `stream()`,
  // `streamLength` samples round.
  std::function<std::unique_ptr<PcmLoop>()> stream{};
  std::size_t streamLength = 0;

  [[nodiscard]] bool streamed() const noexcept { return static_cast<bool>(stream); }
  [[nodiscard]] bool empty() const noexcept { return pcm.empty() && (!stream || streamLength == 0); }
  [[nodiscard]] float seconds() const noexcept {
    const std::size_t n = streamed() ? streamLength : pcm.size();
    return sampleRate > 0 ? static_cast<float>(n) / static_cast<float>(sampleRate) : 0.0f;
  }
};

}  // namespace hx
