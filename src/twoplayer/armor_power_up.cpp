/*
 * Two triggers work on one count: the hero's adds a charge to timeArmor, and the shield's takes
 * one back through its record reference. refresh then turns the count into the shield's visibility
 * and the stored flag.
 */
#include "twoplayer/armor_power_up.hpp"

#include "content/sound/sounds.hpp"
#include "core/haptics.hpp"
#include "core/keys.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "twoplayer/pair_score.hpp"

namespace hx {

void ArmorItem2Player::tick() { refresh(); }

void ArmorItem2Player::refresh() {
  if (timeArmor > 0) {
    armor.setActive(true);
  } else {
    armor.setActive(false);
    number = 0;
  }
  engine().prefs().setInt(keys::ArmorNumber, number == 1 ? 1 : 0);
}

void ArmorItem2Player::onTrigger(GameObject& other) {
  if (other.tag() != "Armor") return;
  buzz(engine(), Buzz::Tick);
  timeArmor += 1;
  number = 1;
  playEffect(engine(), Sound::Shield);
  other.destroy();
}

// The shield object stays active until the hero's next refresh: a last charge goes from 1 to 0
// here, and refresh then hides the shield and clears number.
void Armor2Player::onTrigger(GameObject& other) {
  if (other.tag() != "Dead") return;
  buzz(engine(), Buzz::Hit);
  other.destroy();
  playEffect(engine(), Sound::ShieldBreak);
  if (GameObject* c = can.get())
    if (auto* score = c->get<Record2PlayerManager>()) score->record += 1;
  if (GameObject* hero = record.get())
    if (auto* item = hero->get<ArmorItem2Player>()) item->timeArmor -= 1;
}

}  // namespace hx
