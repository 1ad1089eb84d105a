#pragma once
// Seeded random source. Our own ranges so a seed replays identically on every platform.
#include <cstdint>

namespace hx {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) noexcept { reseed(seed); }
  void reseed(std::uint64_t seed) noexcept;

  [[nodiscard]] std::uint64_t next() noexcept;
  // Uniform integer in the half-open range [lo, hi); returns lo when the range is empty.
  [[nodiscard]] int range(int lo, int hi) noexcept;
  // Uniform float in the closed range [lo, hi].
  [[nodiscard]] float rangeClosed(float lo, float hi) noexcept;

 private:
  std::uint64_t s_[4]{};
};

}  // namespace hx
