/*
 * Adds up delta time while its flag is set and applies the matching step of a fixed schedule as
 * the global time scale. While the flag is clear, both the count and the scale are left alone.
 */
#include "core/run_pace.hpp"

#include <array>
#include <utility>

#include "engine/core/engine.hpp"

namespace hx {

float TimeSpeed::scaleAt(float seconds) noexcept {
  static constexpr std::array<std::pair<float, float>, 12> kSchedule{{{0.0f, 1.0f},
                                                                      {200.0f, 1.1f},
                                                                      {400.0f, 1.2f},
                                                                      {600.0f, 1.3f},
                                                                      {800.0f, 1.3f},
                                                                      {1000.0f, 1.4f},
                                                                      {1200.0f, 1.5f},
                                                                      {1400.0f, 1.6f},
                                                                      {1600.0f, 1.7f},
                                                                      {1800.0f, 1.8f},
                                                                      {2000.0f, 1.9f},
                                                                      {2200.0f, 2.0f}}};
  float scale = 1.0f;
  // The last entry reached wins, so the table must stay in ascending order: 450 s passes 0, 200
  // and 400 and gives 1.2.
  for (const auto& [from, value] : kSchedule)
    if (seconds >= from) scale = value;
  return scale;
}

void TimeSpeed::tick() {
  // Pause and slow time clear this flag; otherwise this tick would write over their scale of 0 or
  // 0.5.
  if (!timeSpeed) return;
  time += engine().time().deltaTime();
  engine().time().setTimeScale(scaleAt(time));
}

}  // namespace hx
