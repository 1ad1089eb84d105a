#include "twoplayer/respawn.hpp"

#include "engine/core/engine.hpp"
#include "twoplayer/armor_power_up.hpp"
#include "twoplayer/hero_controller.hpp"

namespace hx {

void RespawnPlayer::tick() {
  if (NumberDead == 1) time += engine().time().deltaTime();
  if (NumberDead == 2) {
    // The game-over panel does not pause: rings on screen keep moving through the two ghosts.
    gameOverPanel.setActive(true);
    buttonPause.setActive(false);
    spawner.setActive(false);
  }
  if (time >= kRespawnSeconds) {
    revive(player1, armorPlayer1);
    revive(player2, armorPlayer2);
  }
}

void RespawnPlayer::revive(const ObjectRef& hero, const ObjectRef& armour) {
  GameObject* h = hero.get();
  if (!h) return;
  const auto* controller = h->get<DPlayer_2>();
  if (!controller || !controller->down()) return;
  reviveHero(*h, 255.0f, 255.0f, 255.0f);
  if (GameObject* a = armour.get())
    if (auto* item = a->get<ArmorItem2Player>()) {
      item->timeArmor += 1;
      // The shield must be up before the next contact step, not at the next tick.
      item->refresh();
    }
  NumberDead = 0;
  time = 0.0f;
}

}  // namespace hx
