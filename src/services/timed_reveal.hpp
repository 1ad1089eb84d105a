#pragma once
// Timed reveal: for two seconds of game time after the screen opens its own object shows and
// `gob` stays collapsed; then `gob` springs back and its own object hides. A close button that
// appears only once an offer has been seen. Game time: at time scale 0 nothing is revealed.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class offinvok2 : public Component {  // NOLINT(readability-identifier-naming): the scenes' name
 public:
  static constexpr float kRevealSeconds = 2.0f;
  ObjectRef gob;
  // Optional: a ring on the own object that fills as the wait runs out.
  Ref<FillImage> ring;

  void onCreate() override;
  void tick() override;
  void test();

 private:
  float waited_ = 0.0f;
};

}  // namespace hx
