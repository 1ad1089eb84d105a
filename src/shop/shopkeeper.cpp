#include "shop/shopkeeper.hpp"

namespace hx {

void Aktivshopvremenii::klick() {
  if (Animator* a = face.get()) a->play("skream");
  callLater(&Aktivshopvremenii::okk, kOpenDelay);
}

void Aktivshopvremenii::okk() {
  shop.setActive(true);
  charact.setActive(false);
}

}  // namespace hx
