#pragma once
// The play button breathes: its scale rises to about 1.1 and falls back to 1, step by step.
#include "engine/core/component.hpp"

namespace hx {

class PlayButtonAnimation : public Component {
 public:
  float scale = 1.0f;
  float timer = 0.0f;
  bool up = true;

  void tick() override;
};

}  // namespace hx
