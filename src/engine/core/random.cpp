/*
 * Expands one seed into four state words, then derives raw 64-bit values, integers and floats from
 * that state. The range functions draw through next(), so the order of calls decides which values
 * a caller gets.
 */
#include "engine/core/random.hpp"

namespace hx {
namespace {
std::uint64_t splitmix(std::uint64_t& x) noexcept {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
constexpr std::uint64_t rotl(std::uint64_t x, int k) noexcept { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) noexcept {
  // splitmix advances seed through its reference, so the four words differ and cannot all be zero,
  // a state the generator could never leave.
  for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**
std::uint64_t Random::next() noexcept {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int lo, int hi) noexcept {
  if (hi <= lo) return lo;
  // Widening first keeps hi - lo from overflowing int. For range(3, 7) the span is 4 and results
  // run from 3 to 6.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t v = next();
  while (v >= limit) v = next();
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(v % span));
}

float Random::rangeClosed(float lo, float hi) noexcept {
  // Keeps 53 bits, which a double holds exactly; dividing by the largest such value lets unit
  // reach both 0 and 1.
  const double unit = static_cast<double>(next() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(lo + (hi - lo) * unit);
}

}  // namespace hx
