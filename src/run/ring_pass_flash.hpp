#pragma once
// A ring passed is felt: the score swells for a moment and the ring just passed flashes.
// Looks only; nothing here touches a ring's size or contacts.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/sprite.hpp"

namespace hx {

class RecordPlayer;

class PassPop : public Component {
 public:
  Ref<RecordPlayer> score;
  ObjectRef label;  // grows and settles back

  void tick() override;

 private:
  struct Flash {
    Ref<Sprite> sprite;
    Color color;
    float glow = 0.0f;
  };
  void flashInnermostRing();
  void settleFlashes(bool done);

  float seen_ = 0.0f;
  float age_ = 1.0f;
  std::vector<Flash> flashes_;
};

}  // namespace hx
