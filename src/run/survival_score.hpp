#pragma once
// The survival score: one point per ring passed, and the best score rewritten once reached.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// On the hero body.
class RecordPlayer : public Component {
 public:
  float record = 0.0f;
  float norecord = 0.0f;
  Ref<Label> textRecordNo;

  void onCreate() override;
  void tick() override;
  void onTrigger(GameObject& other) override;

  // The best as it stood when the run began: a score above it is this run's new best.
  [[nodiscard]] float bestBefore() const noexcept { return bestBefore_; }

 private:
  float bestBefore_ = 0.0f;
  float shownBest_ = -1.0f;
  float shownScore_ = -1.0f;
  bool cheered_ = false;
};

}  // namespace hx
