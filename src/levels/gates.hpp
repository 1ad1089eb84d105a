#pragma once
// Bonus-level gates: a roller per run scene that may offer one gate of its two worlds, and
// the gate itself, which opens its world's bonus level when the hero touches it.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class GateRoller : public Component {
 public:
  int ZRandom = 0;
  ObjectRef levelgameRandom;
  ObjectRef level2gameRandom;
  int ZYRandom = 0;

  void onCreate() override;
  void tick() override;

  [[nodiscard]] int firstWorld() const noexcept { return firstWorld_; }
  // One in `offerOdds` runs rolls a 1 and offers a gate.
  [[nodiscard]] int offerOdds() const noexcept { return odds_; }

 protected:
  GateRoller(int firstWorld, int odds) : firstWorld_(firstWorld), odds_(odds) {}
  // The two open-key copies, named per roller.
  [[nodiscard]] virtual int& firstCopy() = 0;
  [[nodiscard]] virtual int& secondCopy() = 0;

 private:
  int firstWorld_;
  int odds_;
};

// Worlds 1 and 2, offered in the survival run in one run of four.
class RandomLevelGame : public GateRoller {
 public:
  int numberlevel = 0;
  int numberlevel2 = 0;
  RandomLevelGame() : GateRoller(1, 4) {}

 protected:
  int& firstCopy() override { return numberlevel; }
  int& secondCopy() override { return numberlevel2; }
};

class RandomLevel2Game : public GateRoller {
 public:
  int numberlevel3 = 0;
  int numberlevel4 = 0;
  RandomLevel2Game() : GateRoller(3, 1) {}

 protected:
  int& firstCopy() override { return numberlevel3; }
  int& secondCopy() override { return numberlevel4; }
};

class RandomLevel3Game : public GateRoller {
 public:
  int numberlevel5 = 0;
  int numberlevel6 = 0;
  RandomLevel3Game() : GateRoller(5, 1) {}

 protected:
  int& firstCopy() override { return numberlevel5; }
  int& secondCopy() override { return numberlevel6; }
};

class RandomLevel4Game : public GateRoller {
 public:
  int numberlevel7 = 0;
  int numberlevel8 = 0;
  RandomLevel4Game() : GateRoller(7, 1) {}

 protected:
  int& firstCopy() override { return numberlevel7; }
  int& secondCopy() override { return numberlevel8; }
};

// On a gate object: the hero's touch opens world N's bonus level and removes the gate.
class GateBase : public Component {
 public:
  int numberlevel = 0;

  void onTrigger(GameObject& other) override;
  [[nodiscard]] int world() const noexcept { return world_; }

 protected:
  explicit GateBase(int world) : world_(world) {}

 private:
  int world_;
};

class UpLevelGame : public GateBase {
 public:
  UpLevelGame() : GateBase(1) {}
};

template <int N>
class UpLevelNGame : public GateBase {
 public:
  UpLevelNGame() : GateBase(N) {}
};

using UpLevel2Game = UpLevelNGame<2>;
using UpLevel3Game = UpLevelNGame<3>;
using UpLevel4Game = UpLevelNGame<4>;
using UpLevel5Game = UpLevelNGame<5>;
using UpLevel6Game = UpLevelNGame<6>;
using UpLevel7Game = UpLevelNGame<7>;
using UpLevel8Game = UpLevelNGame<8>;

}  // namespace hx
