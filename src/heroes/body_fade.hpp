#pragma once
// Passes the body's own sprite alpha (hidden at death, restored on resume) to the hero looks under it.
#include "engine/core/component.hpp"

namespace hx {

class BodyFade : public Component {
 public:
  void tick() override;
};

}  // namespace hx
