#pragma once
// The main menu's two-player best and its new-record window, opened when the latest run
// reached the best; `Exit` keeps it closed until a later run does so again.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Record2PlayerMenu : public Component {
 public:
  float record = 0.0f;
  float NewRecord = 0.0f;
  Ref<Label> textRecord;
  Ref<Label> textNewRecord;
  ObjectRef NewRecordWindew;

  void Exit();
  // Forgets the best.
  void Reset();

  void onCreate() override;
  void tick() override;

 private:
  float rer = -1.0f;
};

}  // namespace hx
