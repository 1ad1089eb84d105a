#include "twoplayer/game2_over_buttons.hpp"

#include <limits>
#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "twoplayer/armor_item_2player.hpp"
#include "twoplayer/dplayer_2.hpp"
#include "twoplayer/player2_pause_manager.hpp"
#include "twoplayer/respawn_player.hpp"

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
  Prefs& p = engine().prefs();
  const int balance = p.getInt(keys::crystal);
  if (balance < crystal) return;
  p.setInt(keys::crystal, balance - crystal);
  // Doubling stops at the largest price rather than overflowing into a free resume.
  crystal = crystal > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : crystal * 2;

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
