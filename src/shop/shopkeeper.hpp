#pragma once
// The shopkeeper: tapped, it screams and the temporary shop opens half a second later.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/animator.hpp"

namespace hx {

class Aktivshopvremenii : public Component {
 public:
  static constexpr float kOpenDelay = 0.5f;

  ObjectRef shop;
  Ref<Animator> face;
  ObjectRef charact;

  void klick();
  void okk();
  // The shop was closed: an opening still on its way is dropped.
  void cancel() { opening_ = false; }

 private:
  // One opening at a time: taps while it is on its way change nothing.
  bool opening_ = false;
};

}  // namespace hx
