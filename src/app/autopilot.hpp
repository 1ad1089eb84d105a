#pragma once
// A simple pilot for demos and checks: steers the hero towards the opening of the next ring.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scheduler.hpp"

#include <string_view>

namespace hx {

class Button;
class Scene;

// It presses the run's turn buttons as a player would, so its runs are recorded like theirs, and
// lets go of a hero while the player holds one of its buttons.
class Autopilot : public Component {
 public:
  void tick() override;
  [[nodiscard]] int creationOrder() const noexcept override { return -100; }

 private:
  // Holds the button of the wanted direction (+1 left, counterclockwise; -1 right; 0 neither)
  // and lets go of the other, if it holds it.
  void steer(Scene& scene, int pair, std::string_view left, std::string_view right, int wanted);
  Button* button(Scene& scene, int slot, std::string_view name);

  ObjectRef buttons_[4];  // found once a run: two per hero
  bool holding_[4] = {};  // the pilot's own hold on each; a player's presses are theirs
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
