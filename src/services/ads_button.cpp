/*
 * Initialises the ad service on creation, polls it each fixed step to unlock the button, and
 * starts an unrewarded video from ShowAds.
 */
#include "services/ads_button.hpp"

#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"
#include "services/rewarded.hpp"

namespace hx {

void AdsButton::onCreate() { ads::initialiseIfSupported(engine(), gameId); }

void AdsButton::fixedStep() {
  if (!engine().ads().isReady()) return;
  if (GameObject* o = ads.get())
    if (auto* b = o->get<Button>()) b->interactable = true;
}

void AdsButton::ShowAds() { (void)ads::showWithoutReward(engine()); }

}  // namespace hx
