#pragma once
// The main menu's best score and its new-record window: the window opens when the
// latest run reached the best, and closing it writes `rer` under "Record2".
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class RecordMenu : public Component {
 public:
  float record = 0.0f;
  float NewRecord = 0.0f;
  Ref<Label> textRecord;
  Ref<Label> textNewRecord;
  float rer = -1.0f;
  ObjectRef NewRecordWindew;

  // The close button of the window; hiding the window is the button's own job.
  void Exit();

  void onCreate() override;
  void tick() override;
};

}  // namespace hx
