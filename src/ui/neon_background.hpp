#pragma once
// The six-sector background: alternating dark wedges that turn slowly and pulse with the beat.
// With high contrast on, plain black instead: the white walls stand on nothing else.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace hx {

class NeonBackground : public Component {
 public:
  Color a{0.09f, 0.05f, 0.22f, 1.0f};
  Color b{0.04f, 0.02f, 0.12f, 1.0f};
  // Degrees per second of real time; the background keeps moving while the game is paused.
  float spin = 9.0f;
  float beatsPerSecond = 2.0f;
  // Tints the wedges towards the current stage colour.
  Color accent{0.22f, 0.9f, 1.0f, 1.0f};

  void onCreate() override;
  void tick() override;

 private:
  std::array<ObjectRef, 3> wedges_;
  ObjectRef core_;
  bool calm_ = false;
  bool plain_ = false;
};

// A burst of sparks that plays once when shown.
class DeathBurst : public Component {
 public:
  Color color{1.0f, 0.25f, 0.45f, 1.0f};
  // Where the burst happens: it jumps there when shown.
  ObjectRef follow;
  void onEnable() override;
  void tick() override;

 private:
  float age_ = 0.0f;
  std::array<ObjectRef, 14> sparks_;
};

// Gently pulses a banner's scale and fades it after a while.
class BannerPulse : public Component {
 public:
  float visibleFor = 2.5f;
  void onEnable() override;
  void tick() override;

 private:
  float age_ = 0.0f;
  bool calm_ = false;
};

}  // namespace hx
