#include "run/game_over_buttons.hpp"

#include <string>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/sprite.hpp"
#include "run/armor_power_up.hpp"
#include "run/hero_controller.hpp"
#include "run/run_coins.hpp"

namespace hx {

void GameOverButtonManager::tick() {
  // shown_ moves on only once the label has been written, so a missing label is tried again next
  // tick.
  if (shown_ == crystal) return;
  if (auto* l = textCrystal2.get()) {
    l->text = std::to_string(crystal);
    shown_ = crystal;
  }
}

void GameOverButtonManager::leave(int scene) {
  // Slow time may still hold the scale at 0.5; the next scenes must not inherit it.
  engine().time().setTimeScale(1.0f);
  engine().loadScene(scene);
  if (GameObject* hero = player.get())
    if (auto* money = hero->get<MoneyPlayer>()) {
      money->her = 1.0f;
      money->bankIfAsked();
    }
}

void GameOverButtonManager::MenuButton() { leave(0); }
void GameOverButtonManager::RestartButton() { leave(1); }

void GameOverButtonManager::ResumeButton() {
  // Only from the shown panel: the press hides it, so a second press of the frame pays nothing.
  if (const GameObject* panel = Panel.get(); panel && !panel->activeInHierarchy()) return;
  if (!wallet::spend(engine().prefs(), keys::crystal, crystal)) return;
  crystal = wallet::saturatedAdd(crystal, crystal);

  Panel.setActive(false);
  pauseButton.setActive(true);
  if (GameObject* hero = player.get()) {
    if (auto* sprite = hero->get<Sprite>()) sprite->color = Color{255.0f, 255.0f, 255.0f, 255.0f};
    if (auto* collider = hero->get<Collider>()) collider->setEnabled(true);
    if (auto* armour = hero->get<ArmorItem>()) {
      armour->timeArmor += 1.0f;
      armour->refresh();
    }
  }
  spawner.setActive(true);
  deathEffect.setActive(false);
  if (auto* c = controller.get()) c->setEnabled(true);
}

}  // namespace hx
