#pragma once
// Seeded random source. Our own ranges so a seed replays identically on every platform.
#include <array>
#include <cstddef>
#include <cstdint>

namespace hx {

class Random {
 public:
  using State = std::array<std::uint64_t, 4>;

  explicit Random(std::uint64_t seed = 1) noexcept { reseed(seed); }
  void reseed(std::uint64_t seed) noexcept;
  // Where the source stands: a recorded run starts again from it.
  [[nodiscard]] State state() const noexcept { return {s_[0], s_[1], s_[2], s_[3]}; }
  void restore(const State& s) noexcept {
    for (std::size_t i = 0; i < s.size(); ++i) s_[i] = s[i];
  }

  [[nodiscard]] std::uint64_t next() noexcept;
  // Uniform integer in the half-open range [lo, hi); returns lo when the range is empty.
  [[nodiscard]] int range(int lo, int hi) noexcept;
  // Uniform float in the closed range [lo, hi].
  [[nodiscard]] float rangeClosed(float lo, float hi) noexcept;

 private:
  std::uint64_t s_[4]{};
};

}  // namespace hx
