/*
 * Both components start advertising when created, each through a different call.
 */
#include "services/ads_initialize.hpp"

#include "services/rewarded.hpp"

namespace hx {

void AdsInitialize::onCreate() { ads::initialise(engine(), gameId); }

void adsvideo::onCreate() { ads::initialiseIfSupported(engine(), gameId); }

}  // namespace hx
