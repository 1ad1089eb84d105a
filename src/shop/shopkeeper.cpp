/*
 * Every tap plays the scream; only one with no opening pending starts the delay.
 */
#include "shop/shopkeeper.hpp"

namespace hx {

void Aktivshopvremenii::klick() {
  if (Animator* a = face.get()) a->play("skream");
  if (opening_) return;
  opening_ = true;
  callLater(&Aktivshopvremenii::okk, kOpenDelay);
}

void Aktivshopvremenii::okk() {
  // cancel() only clears the flag, so the delayed call must check it.
  if (!opening_) return;
  opening_ = false;
  shop.setActive(true);
  charact.setActive(false);
}

}  // namespace hx
