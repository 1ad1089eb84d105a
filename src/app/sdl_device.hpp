#pragma once
// Device services on a desktop or phone through SDL.
#include "engine/platform/services.hpp"

namespace hx {

class SdlDevice final : public DeviceService {
 public:
  void keepScreenOn(bool on) override;
  void openLink(std::string_view url) override;
};

}  // namespace hx
