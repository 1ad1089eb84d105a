#pragma once
// A simple pilot for demos and checks: steers the hero towards the opening of the next ring.
#include "engine/core/component.hpp"
#include "engine/core/scheduler.hpp"

namespace hx {

class Autopilot : public Component {
 public:
  void tick() override;
  [[nodiscard]] int creationOrder() const noexcept override { return -100; }

 private:
  // Turns one hero's held direction into button presses: +1 left (counterclockwise), -1 right.
  template <class Hero>
  static void steer(Hero& hero, int wanted, int& direction);

  int direction_ = 0;  // +1 left (counterclockwise), -1 right, 0 still
  // The two-player run steers each hero on its own.
  int directions2_[2] = {0, 0};
  ObjectId heroes2_[2] = {0, 0};
};

// Where the pilot would like the hero to be, in degrees, or none when no ring is coming.
struct PilotAim {
  bool hasTarget = false;
  float targetDegrees = 0.0f;
  bool inside = false;
};

class Scene;
[[nodiscard]] PilotAim aimThroughNextRing(Scene& scene, float heroDegrees, float heroRadius, float orbitRadius);

}  // namespace hx
