#pragma once
// Device services on a desktop or phone through SDL.
#include "engine/platform/services.hpp"

namespace hx {

class SdlDevice final : public DeviceService {
 public:
  void keepScreenOn(bool on) override;
  void openLink(std::string_view url) override;
  // The page's Vibration API on a phone; a desktop has no motor.
  [[nodiscard]] bool canVibrate() const override;
  void vibrate(int ms) override;
  // The clipboard; in a page, its share sheet where the browser has one.
  void share(std::string_view text) override;
};

}  // namespace hx
