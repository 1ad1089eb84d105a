#pragma once
// Keeps a shrunk hero easy to find: a pulsing ring at the hero's usual size while the body
// is small, gone when it is back to its size.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/sprite.hpp"

namespace hx {

class ShrinkMarker : public Component {
 public:
  ObjectRef body;
  Ref<Sprite> ring;
  float normalScale = 3.0f;

  void onStart() override { tick(); }
  void tick() override;

 private:
  float phase_ = 0.0f;
};

}  // namespace hx
