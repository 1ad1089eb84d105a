/*
 * Turns the environment setting, or a choice passed in directly, into an advertising service owned
 * by the caller.
 */
#include "services/ad_service_factory.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "services/desktop_ads.hpp"
#include "services/instant_ads.hpp"

namespace hx {

std::unique_ptr<AdService> makeAdService(bool headless) { return makeAdService(headless, std::getenv(kAdsVariable)); }

std::unique_ptr<AdService> makeAdService(bool headless, const char* choice) {
  // A null choice becomes empty and takes the default without a message.
  const std::string_view c = choice ? choice : "";
  if (c == "video") return std::make_unique<DesktopAds>();
  if (c == "instant") return std::make_unique<InstantAds>();
  if (c == "none") return std::make_unique<NoAds>();
  // An unknown value is reported and then treated like no choice, so a typing error does not stop
  // the run.
  if (!c.empty())
    std::fprintf(stderr, "hexorbit: %s is video, instant or none, not \"%.*s\"\n", kAdsVariable,
                 static_cast<int>(c.size()), c.data());
  if (headless) return std::make_unique<InstantAds>();
  return std::make_unique<DesktopAds>();
}

}  // namespace hx
