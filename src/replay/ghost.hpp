#pragma once
// The hero of the best run of this mode or stage, drawn faint beside the player's: it turns as
// that run's turn buttons did, frame by frame, and fades once the player's run outlives it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "replay/recording.hpp"

namespace hx {
class Sprite;
}

namespace hx::replay {

class ReplayGhost : public Component {
 public:
  Ref<Sprite> look;       // on this object; its alpha is the ghost's
  float orbit = 1.5f;     // world units from the centre
  float startDegrees = 90.0f;
  float alpha = 0.32f;    // how faint

  void onStart() override;
  void tick() override;
  [[nodiscard]] bool following() const noexcept { return run_.has_value(); }

 private:
  void place();

  std::optional<Recording> run_;
  std::vector<int> turn_;  // per recorded button: +1 left, -1 right, 0 neither
  std::size_t next_ = 0;
  std::uint32_t frame_ = 0;
  bool left_ = false, right_ = false;
  float speedLeft_ = 170.0f, speedRight_ = 170.0f;
  double degrees_ = 90.0;
  float fade_ = 1.0f;
  float clock_ = 0.0f;
  bool calm_ = false;
};

}  // namespace hx::replay
