#pragma once
// Start-up: initialises the advertising service once, without asking whether the device can
// show videos (the service refuses on its own), so a video is loading by the first menu.
#include <string>

#include "engine/core/component.hpp"
#include "services/ad_config.hpp"

namespace hx {

class AdsInitialize : public Component {
 public:
  void onCreate() override;

 private:
  std::string gameId = ads::gameId();
};

// A menu screen that offers videos: initialises the service when the device supports it.
class adsvideo : public Component {  // NOLINT(readability-identifier-naming): the scenes' name
 public:
  void onCreate() override;

 private:
  std::string gameId = ads::gameId();
};

}  // namespace hx
