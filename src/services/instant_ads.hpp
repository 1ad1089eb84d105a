#pragma once
// Headless runs: videos are ready as soon as the service is initialised and "play" in no time,
// so scripted sessions can take rewards without anything covering the screen.
#include <string>
#include <string_view>

#include "engine/platform/services.hpp"
#include "services/ad_config.hpp"

namespace hx {

class InstantAds final : public AdService {
 public:
  [[nodiscard]] bool isSupported() const override { return true; }
  void initialize(std::string_view gameId, bool) override {
    if (ads::isGameId(gameId)) initialized_ = true;
  }
  [[nodiscard]] bool isReady() const override { return initialized_; }
  void show(std::string_view) override {
    if (initialized_) ++shown_;
  }
  [[nodiscard]] int shown() const noexcept { return shown_; }

 private:
  bool initialized_ = false;
  int shown_ = 0;
};

}  // namespace hx
