#pragma once
// Level scores, on the hero body: the stage score that lights stars and publishes them under
// "gs", and the bonus-level scores that count rings to a target.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class RecordLevel : public Component {
 public:
  int record = 0;
  Ref<Label> textRecordNo;
  int st1 = 0, st2 = 0, st3 = 0;
  ObjectRef star1, star2, star3;

  // Resets "gs" before anything else of the scene starts, the hero controller included.
  void onCreate() override;
  [[nodiscard]] int creationOrder() const noexcept override { return -1000; }
  void tick() override;
  void onTrigger(GameObject& other) override;

 private:
  int shown_ = -1;
};

// A bonus level of world N: at the target, marks it won and shows the scene's won panel
// (`onWon`), or without one returns to scene 0. Progress reads count first: "12 / 20".
class BonusRecord : public Component {
 public:
  float record = 0.0f;
  float norecord = 0.0f;
  Ref<Label> textRecordNo;
  int numberOK = 0;
  // Called once, on the tick the target is reached.
  std::function<void()> onWon;

  // The level starts with "gs" 0, as every run does.
  void onCreate() override;
  void tick() override;
  void onTrigger(GameObject& other) override;
  [[nodiscard]] int world() const noexcept { return world_; }

 protected:
  explicit BonusRecord(int world) : world_(world) {}
  [[nodiscard]] virtual std::string progressText() const;

 private:
  int world_;
  float shownRecord_ = -1.0f;
  float shownTarget_ = -1.0f;
};

// World 1's own score of the same family, so that world 1 can be won and collected too.
class RecordLevel1 : public BonusRecord {
 public:
  RecordLevel1() : BonusRecord(1) {}
};

template <int N>
class RecordLevelN : public BonusRecord {
 public:
  RecordLevelN() : BonusRecord(N) {}
};

using RecordLevel2 = RecordLevelN<2>;
using RecordLevel3 = RecordLevelN<3>;
using RecordLevel4 = RecordLevelN<4>;
using RecordLevel6 = RecordLevelN<6>;
using RecordLevel7 = RecordLevelN<7>;
using RecordLevel8 = RecordLevelN<8>;

// World 5 keeps its target secret and draws it, 100 to 149 rings.
class RecordLevel5 : public BonusRecord {
 public:
  RecordLevel5() : BonusRecord(5) {}
  void onCreate() override;

 protected:
  [[nodiscard]] std::string progressText() const override;
};

}  // namespace hx
