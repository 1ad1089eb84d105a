#pragma once
// Picks the advertising service of a run. HEXORBIT_ADS chooses: "video" (the desktop video),
// "instant" (ready at once, nothing shown) or "none". By default a window gets the video and a
// headless run the instant one.
#include <memory>

#include "engine/platform/services.hpp"

namespace hx {

inline constexpr const char* kAdsVariable = "HEXORBIT_ADS";

[[nodiscard]] std::unique_ptr<AdService> makeAdService(bool headless);
[[nodiscard]] std::unique_ptr<AdService> makeAdService(bool headless, const char* choice);

}  // namespace hx
