#pragma once
// The start-up scene's one job: after a short wait, open the tutorial menu or the main menu.
#include "engine/core/component.hpp"

namespace hx {

class LodingLoby1 : public Component {
 public:
  static constexpr float kWaitSeconds = 6.0f;

  void onCreate() override;
  // "Menu" once the tutorial was passed ("tut" 2 or more), else "Menu 1".
  void Lod();
};

}  // namespace hx
