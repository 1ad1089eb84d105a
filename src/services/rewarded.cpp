/*
 * Puts the ad service and its overlay in place, then asks for the rewarded placement only when a
 * video is ready and tells the caller whether it did.
 */
#include "services/rewarded.hpp"

#include "engine/core/engine.hpp"
#include "services/ad_config.hpp"
#include "services/ad_overlay.hpp"

namespace hx::ads {

void initialise(Engine& engine, std::string_view gameId) {
  engine.ads().initialize(gameId, false);
  AdOverlay::ensure(engine);
}

void initialiseIfSupported(Engine& engine, std::string_view gameId) {
  if (engine.ads().isSupported()) initialise(engine, gameId);
}

bool showRewarded(Engine& engine) {
  AdService& service = engine.ads();
  if (!service.isReady()) return false;
  service.show(kRewardedPlacement);
  return true;
}

bool showWithoutReward(Engine& engine) {
  if (!engine.ads().isReady()) return false;
  // The overlay is told after the readiness check, so a refused press leaves it unmarked, and
  // before the show request it applies to.
  if (auto* overlay = engine.persistentScene().findComponent<AdOverlay>()) overlay->showingWithoutReward();
  return showRewarded(engine);
}

}  // namespace hx::ads
