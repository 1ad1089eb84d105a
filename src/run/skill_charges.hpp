#pragma once
// The skill bar's stock: charges the chosen hero brings for this run, spent before the
// charges bought in the shop.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class SkillNr : public Component {
 public:
  Ref<Label> litl, def, tim;
  int litlint = 0, defint = 0, timint = 0;
  int litlintH = 0, defintH = 0, timintH = 0;
  Ref<Button> lit, de, ti;

  void klicklitl();
  void klickdef();
  void klicktime();

  void onCreate() override;
  void tick() override;

 private:
  struct Shown {
    int litl = -1, def = -1, tim = -1;
  } shown_;
};

}  // namespace hx
