#pragma once
// Pickups on the rings: the placers that put them there, and the power-up pickups that
// step aside while a hero of the two-player run already holds their effect.
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace hx {

// Decides once per ring whether it carries a power-up pickup, which one and where.
class SpawnerLittleRandom : public Component {
 public:
  std::vector<Prefab> skill;
  int RandomResp = 0;
  int RandomSkill = 0;
  int RandomPoint = 0;
  std::vector<ObjectRef> point;

  void onCreate() override;
};

// Shows one of three pickups pre-placed (hidden) in the ring, at one of three points.
class SpawnerLittleRandom1 : public Component {
 public:
  int RandomZ = 0;
  int RandomY = 0;
  ObjectRef point1, point2, point3;
  ObjectRef obj, obj2, obj3;

  void onCreate() override;
  void tick() override;
};

// A power-up pickup that hides or removes itself while its flag is 1.
class ObjectArmor : public Component {
 public:
  int number = 0;
  void tick() override;
};

class ObjectLittle : public Component {
 public:
  int number = 0;
  void tick() override;
};

class ObjectTime : public Component {
 public:
  int number = 0;
  void tick() override;
};

}  // namespace hx
