#pragma once
// The pair's shared score: a ring scores once whether one or both heroes cross its trigger,
// a shield's broken wall scores too, and the best is rewritten whenever it is reached.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// On hero 1; Record22Player, its twin, is on hero 2. Each names the other hero.
class Record2Player : public Component {
 public:
  ObjectRef script;
  bool playerbool1 = false;
  ObjectRef player2;

  void onTrigger(GameObject& other) override;
};

class Record22Player : public Record2Player {};

// One per run scene.
class Record2PlayerManager : public Component {
 public:
  int record = 0;
  Ref<Label> textRecordNo;

  [[nodiscard]] float best() const noexcept { return norecord; }
  // The run has passed the best that stood when it began.
  [[nodiscard]] bool beatBest() const noexcept { return static_cast<float>(record) > bestBefore_; }

  void onCreate() override;
  void tick() override;

 private:
  float norecord = 0.0f;
  float bestBefore_ = 0.0f;
  float shownBest_ = -1.0f;
  int shownScore_ = -1;
  bool cheered_ = false;
};

}  // namespace hx
