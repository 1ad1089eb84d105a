#pragma once
// A down hero seen by both players: a faint outline where it circles and the seconds until
// it comes back, on a gauge that fills towards the respawn.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"
#include "twoplayer/hero_controller.hpp"
#include "twoplayer/respawn.hpp"

namespace hx {

class DownGhost : public Component {
 public:
  Ref<DPlayer_2> hero;
  Ref<RespawnPlayer> respawn;
  // World sprite following the hero, and a canvas node (gauge and seconds) beside it.
  ObjectRef outline;
  ObjectRef marker;
  Ref<FillImage> gauge;
  Ref<Label> seconds;

  void tick() override;

 private:
  int shown_ = -1;
};

}  // namespace hx
