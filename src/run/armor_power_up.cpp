/*
 * Keeps the shield's remaining hits in `timeArmor` and derives the shield object, gauge, button
 * and stored flag from it each tick. Pickups and armkliock() add `maxArmor` hits, and the shield's
 * own component takes one off for each "Dead" object it destroys.
 */
#include "run/armor_power_up.hpp"

#include "content/sound/sounds.hpp"
#include "core/haptics.hpp"
#include "core/keys.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void ArmorItem::tick() { refresh(); }

void ArmorItem::refresh() {
  Prefs& p = engine().prefs();
  if (!p.hasKey(keys::MaxArmor)) p.setInt(keys::MaxArmor, 1);
  maxArmor = p.getInt(keys::MaxArmor);
  if (timeArmor >= 1.0f) {
    // With 3 hits and a maximum of 4 the gauge reads 0.75; a stored maximum of 0 gives 1 instead
    // of a division by zero.
    if (auto* f = fill.get()) f->fillAmount = maxArmor != 0 ? timeArmor / static_cast<float>(maxArmor) : 1.0f;
    armor.setActive(true);
    if (auto* b = skil.get()) b->interactable = false;
    p.setInt(keys::baf, 1);
  }
  if (timeArmor <= 0.0f) {
    armor.setActive(false);
    p.setInt(keys::baf, 0);
    if (auto* f = fill.get()) f->fillAmount = 0.0f;
    if (p.getInt(keys::dTotal) >= 1)
      if (auto* b = skil.get()) b->interactable = true;
  }
}

void ArmorItem::onTrigger(GameObject& other) {
  if (other.tag() != "Armor") return;
  buzz(engine(), Buzz::Tick);
  timeArmor += static_cast<float>(maxArmor);
  playEffect(engine(), Sound::Shield);
  other.destroy();
}

void ArmorItem::armkliock() {
  timeArmor += static_cast<float>(maxArmor);
  playEffect(engine(), Sound::Shield);
}

void ArmorPlayer::onTrigger(GameObject& other) {
  if (other.tag() != "Dead") return;
  buzz(engine(), Buzz::Hit);
  other.destroy();
  playEffect(engine(), Sound::ShieldBreak);
  if (GameObject* hero = record.get())
    if (auto* item = hero->get<ArmorItem>()) item->timeArmor -= 1.0f;
}

}  // namespace hx
