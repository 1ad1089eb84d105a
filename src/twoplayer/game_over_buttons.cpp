#include "twoplayer/game_over_buttons.hpp"

#include <string>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "twoplayer/armor_power_up.hpp"
#include "twoplayer/hero_controller.hpp"
#include "twoplayer/pause_manager.hpp"
#include "twoplayer/respawn.hpp"

namespace hx {

void Game2OverButtonManager::tick() {
  if (shown_ == crystal) return;
  if (auto* l = textCrystal2.get()) {
    l->text = std::to_string(crystal);
    shown_ = crystal;
  }
}

// A slow time may still be running when the run ends; the next scene must not start slowed.
void Game2OverButtonManager::MenuButton() {
  clearPickupFlags(engine());
  engine().time().setTimeScale(1.0f);
  engine().loadScene(0);
}

void Game2OverButtonManager::RestartButton() {
  clearPickupFlags(engine());
  engine().time().setTimeScale(1.0f);
  engine().loadScene(2);
}

void Game2OverButtonManager::ResumeButton() {
  // Only from the shown panel: the press hides it, so a second press of the frame pays nothing.
  if (const GameObject* panel = Panel.get(); panel && !panel->activeInHierarchy()) return;
  if (!wallet::spend(engine().prefs(), keys::crystal, crystal)) return;
  // Doubling stops at the largest price rather than overflowing into a free resume.
  crystal = wallet::saturatedAdd(crystal, crystal);

  Panel.setActive(false);
  pauseButton.setActive(true);
  struct Tint {
    const ObjectRef* hero;
    float r, g, b;
  };
  for (const Tint& t : {Tint{&player, 255.0f, 0.0f, 0.0f}, Tint{&player2, 0.0f, 0.0f, 255.0f}}) {
    GameObject* hero = t.hero->get();
    if (!hero) continue;
    reviveHero(*hero, t.r, t.g, t.b);
    if (auto* armour = hero->get<ArmorItem2Player>()) {
      armour->timeArmor += 1;
      armour->refresh();
    }
  }
  if (auto* respawn = object().get<RespawnPlayer>()) respawn->NumberDead = 0;
  spawner.setActive(true);
}

}  // namespace hx
