#pragma once
// A ring that appears large around the centre and shrinks until it is gone.
#include "engine/core/component.hpp"

namespace hx {

class Hexagon : public Component {
 public:
  // Scale units lost per second of game time.
  float shrinkSpeed = 3.0f;

  void onCreate() override;
  void tick() override;
};

// Spins its object 30 degrees per second of game time, counterclockwise.
class Rotator : public Component {
 public:
  void tick() override;
};

}  // namespace hx
