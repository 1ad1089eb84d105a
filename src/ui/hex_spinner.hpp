#pragma once
// The game in miniature, for loading screens and menus: open hexagon rings shrink onto a
// glowing core while a hero circles it. Canvas pixels, real time (runs while the game is paused).
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class HexSpinner : public Component {
 public:
  // Radius of the largest ring, in canvas pixels.
  float radius = 260.0f;
  // Seconds for one ring to shrink from the edge to the core.
  float ringSeconds = 2.4f;
  float alpha = 1.0f;

  void onCreate() override;
  void tick() override;

 private:
  static constexpr std::size_t kRings = 3;
  void place(float t);

  std::array<ObjectRef, kRings> rings_;
  ObjectRef core_;
  ObjectRef frame_;
  ObjectRef hero_;
  float time_ = 0.0f;
};

}  // namespace hx
