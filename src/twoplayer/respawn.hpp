#pragma once
// Counts the heroes that are down: one down starts a 20 s respawn timer of game time, two
// down end the run with the game-over panel.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class RespawnPlayer : public Component {
 public:
  static constexpr float kRespawnSeconds = 20.0f;

  int NumberDead = 0;
  ObjectRef player1, player2;
  ObjectRef armorPlayer1, armorPlayer2;
  ObjectRef gameOverPanel, buttonPause, spawner;

  // Seconds the down hero has been waiting (the timer keeps its value over a resume).
  [[nodiscard]] float elapsed() const noexcept { return time; }

  void tick() override;

 private:
  void revive(const ObjectRef& hero, const ObjectRef& armour);
  float time = 0.0f;
};

}  // namespace hx
