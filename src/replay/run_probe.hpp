#pragma once
// Reads a run scene's score and whether the run is over, whatever kind of run it is, and a
// digest of the state that plays it out (every colliding object, the time scale).
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "replay/recording.hpp"

namespace hx {
class Scene;
class DPlayer;
class DPlayer_2;
class RespawnPlayer;
class RecordPlayer;
class RecordLevel;
class BonusRecord;
class Record2PlayerManager;
}  // namespace hx

namespace hx::replay {

// The stored keys that shape a run: turning speeds, the chosen hero and its charges, the
// upgrade levels, the charges bought, and the flags a run starts from.
[[nodiscard]] std::span<const std::string_view> runKeys() noexcept;

// The first frame of a run's latest end, as the frames go by: 0 while it is in play (a resume
// brings a lost run back).
struct EndWatch {
  std::uint32_t frame = 0;
  // True on the frame the run ends.
  bool note(bool ended, std::uint32_t now) noexcept {
    if (!ended) {
      frame = 0;
      return false;
    }
    if (frame != 0) return false;
    frame = now;
    return true;
  }
};

class RunProbe {
 public:
  // Finds the run's pieces; false when the scene is no run.
  bool attach(Scene& scene);
  // Score and end; the score of a piece that is gone is its last reading.
  [[nodiscard]] RunOutcome sample();
  [[nodiscard]] static std::uint32_t digest(Scene& scene, std::int32_t score);

 private:
  Ref<DPlayer> hero_;
  Ref<RespawnPlayer> pair_;
  Ref<RecordPlayer> survival_;
  Ref<RecordLevel> stage_;
  Ref<BonusRecord> bonus_;
  Ref<Record2PlayerManager> twoPlayers_;
  std::int32_t score_ = 0;
  bool bonusWon_ = false;
};

}  // namespace hx::replay
