#pragma once
// A fading trail of dots where the hero has just been.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace hx {

class HeroTrail : public Component {
 public:
  static constexpr std::size_t kDots = 6;
  Color color{};
  float radius = 0.03f;  // of the first dot, in the object's units
  int order = 0;
  // Ticks between the dots: longer spreads the trail.
  int spacing = 2;

  void onCreate() override;
  void tick() override;

 private:
  static constexpr std::size_t kHistory = kDots * 4;
  std::array<ObjectRef, kDots> dots_{};
  std::array<Vec2, kHistory> history_{};
  std::size_t head_ = 0;
  bool filled_ = false;
};

}  // namespace hx
