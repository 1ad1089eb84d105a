#pragma once
// Keeps an icon upright on screen while its ring turns.
#include "engine/core/component.hpp"

namespace hx {

class KeepUpright : public Component {
 public:
  void tick() override;
};

}  // namespace hx
