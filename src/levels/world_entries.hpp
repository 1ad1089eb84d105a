#pragma once
// World entries of the level map: a bonus level's open mark with its enter button, and its
// won mark with the collect button that pays the world's reward.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

struct WorldReward {
  int Coins = 0;
  int crystal = 0;
};

// What collecting world 1 ... 8 pays, into "Coins" and "crystal" (not "coin" and "almaz").
[[nodiscard]] WorldReward worldReward(int world) noexcept;
// The scene index of world N's bonus level.
[[nodiscard]] constexpr int worldScene(int world) noexcept { return world + 2; }

class WorldEntry : public Component {
 public:
  ObjectRef PanelLevel;
  int numberLevel = 0;
  int NumberGameLevel = 0;
  int okNumberLevel = 0;

  void tick() override;
  // The collect button.
  void Level1Button();
  // The enter button.
  void GoLevel1Button();

  [[nodiscard]] int world() const noexcept { return world_; }

 protected:
  explicit WorldEntry(int world) : world_(world) {}
  [[nodiscard]] virtual const ObjectRef& wonMark() const = 0;
  [[nodiscard]] virtual const ObjectRef& openMark() const = 0;

 private:
  int world_;
};

class MenuLevel1 : public WorldEntry {
 public:
  ObjectRef GoodLevel1;
  ObjectRef objectLevel1;
  MenuLevel1() : WorldEntry(1) {}

 protected:
  [[nodiscard]] const ObjectRef& wonMark() const override { return GoodLevel1; }
  [[nodiscard]] const ObjectRef& openMark() const override { return objectLevel1; }
};

// Worlds 2 to 8 name their marks alike.
template <int N>
class MenuLevelN : public WorldEntry {
 public:
  ObjectRef GoodLevel2;
  ObjectRef objectLevel2;
  MenuLevelN() : WorldEntry(N) {}

 protected:
  [[nodiscard]] const ObjectRef& wonMark() const override { return GoodLevel2; }
  [[nodiscard]] const ObjectRef& openMark() const override { return objectLevel2; }
};

using MenuLevel2 = MenuLevelN<2>;
using MenuLevel3 = MenuLevelN<3>;
using MenuLevel4 = MenuLevelN<4>;
using MenuLevel5 = MenuLevelN<5>;
using MenuLevel6 = MenuLevelN<6>;
using MenuLevel7 = MenuLevelN<7>;
using MenuLevel8 = MenuLevelN<8>;

}  // namespace hx
