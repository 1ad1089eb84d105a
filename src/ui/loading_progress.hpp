#pragma once
// The start-up bar: fills over the wait in game time, with a percentage and rotating tips.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class LoadingProgress : public Component {
 public:
  float seconds = 6.0f;
  float tipSeconds = 2.0f;
  Ref<FillImage> bar;
  Ref<Label> percent;
  Ref<Label> tip;
  std::vector<std::string> tips;
  // The percentage's text; "{}" is the number.
  std::string percentText = "{}%";

  void onCreate() override;
  void tick() override;

 private:
  double start_ = 0.0;
};

}  // namespace hx
