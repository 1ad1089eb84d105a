#pragma once
// Over the skill tray while it holds no charge of any kind: where charges come from.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class SkillTrayHint : public Component {
 public:
  Ref<Label> text;

  void onStart() override { tick(); }
  void tick() override;
};

}  // namespace hx
