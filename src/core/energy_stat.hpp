#pragma once
// Energy and its cap as two labels.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class EnergyStat : public Component {
 public:
  Ref<Label> eng;
  Ref<Label> maxEng;

  void onStart() override { fixedStep(); }
  void fixedStep() override;
};

}  // namespace hx
