#pragma once
// Components that sit on a Slider and keep one stored float: the two turning speeds and the
// two volumes. Each shows the stored value when created and stores every new value.
#include <string_view>

#include "engine/core/component.hpp"

namespace hx {

class StoredSlider : public Component {
 public:
  // The sliders' value-changed handler.
  void SetVolume(float vol);
  void onCreate() override;

 protected:
  StoredSlider(std::string_view key, float firstRun, bool writeDefault) noexcept
      : key_(key), firstRun_(firstRun), writeDefault_(writeDefault) {}

 private:
  std::string_view key_;
  float firstRun_;
  bool writeDefault_;
};

// Turning speeds in degrees per second; a missing speed is stored as 170 first.
inline constexpr float kDefaultTurnSpeed = 170.0f;
class mSpeedL : public StoredSlider {
 public:
  mSpeedL() noexcept;
};
class mSpeedR : public StoredSlider {
 public:
  mSpeedR() noexcept;
};

// Music ("volume") and effects ("svol") volumes; a missing key shows 0.
class audioSlider : public StoredSlider {
 public:
  audioSlider() noexcept;
};
class soundSlider : public StoredSlider {
 public:
  soundSlider() noexcept;
};

}  // namespace hx
