#pragma once
// Shows the chosen hero's body among eleven: `NumberHerolob` follows the choice,
// `NumberHerolob1` sets it once when created (a run keeps the hero it started with).
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class NumberHerolob : public Component {
 public:
  int numberCar = 0;
  ObjectRef car1, car2, car3, car4, car5, car6, car7, car8, car9, car10, car11;

  void onCreate() override;
  void onStart() override { fixedStep(); }
  void fixedStep() override;
};

class NumberHerolob1 : public Component {
 public:
  int numberCar = 0;
  ObjectRef car1, car2, car3, car4, car5, car6, car7, car8, car9, car10, car11;

  void onCreate() override;
};

}  // namespace hx
