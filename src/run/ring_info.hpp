#pragma once
// What a ring looks like to someone steering through it: its wall bands and their openings,
// in the ring's own unscaled frame. The autopilot and the pickup placers read it.
#include <vector>

#include "engine/core/component.hpp"

namespace hx {

struct RingBand {
  float inner = 1.0f;  // apothem of the inner edge
  float outer = 1.12f;
  // Openings as [from, to] angles in degrees, counterclockwise in the ring's frame.
  std::vector<std::pair<float, float>> openings;
};

class RingInfo : public Component {
 public:
  std::vector<RingBand> bands;
  int stage = 1;
};

}  // namespace hx
