#pragma once
// Stage buttons of the level map: lock and best stars, evaluated once when the map is built.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class Prefs;

// A main-track stage button; sits on the button's own object.
class Stagelvl : public Component {
 public:
  int curentLVL = 0;
  ObjectRef star1, star2, star3;
  ObjectRef lok;

  void onCreate() override;
};

// A dungeon stage button: also needs three stars on the stage before it.
class Stagelvl2 : public Component {
 public:
  int curentLVL = 0;
  ObjectRef star1, star2, star3;
  ObjectRef lok;

  void onCreate() override;
};

// Whether the map opens stage n of a track: the main track once stage n - 1 was won, the dungeon
// once stage n - 1 was won with three stars; the first stage of either is open.
[[nodiscard]] bool stageOpen(const Prefs& p, bool dungeon, int n);

// Lights the first `stars` of three marks; never hides one.
void showStars(int stars, const ObjectRef& star1, const ObjectRef& star2, const ObjectRef& star3);

}  // namespace hx
