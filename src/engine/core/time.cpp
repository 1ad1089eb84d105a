#include "engine/core/time.hpp"

#include <algorithm>

namespace hx {

int Time::beginFrame(float realSeconds) noexcept {
  unscaled_ = std::clamp(realSeconds, 0.0f, kMaxFrame);
  delta_ = unscaled_ * timeScale_;
  gameTime_ += delta_;
  realTime_ += unscaled_;
  ++frames_;
  // Fixed steps come from scaled time, so none run while the game is frozen.
  accumulator_ += delta_;
  int steps = 0;
  while (accumulator_ + 1e-9 >= fixedDelta_ && steps < kMaxStepsPerFrame) {
    accumulator_ -= fixedDelta_;
    ++steps;
  }
  if (steps == kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, static_cast<double>(fixedDelta_));
  return steps;
}

}  // namespace hx
