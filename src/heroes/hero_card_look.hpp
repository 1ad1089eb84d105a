#pragma once
// A hero card's looks that follow the store: the lock over a hero not owned, the free charges a
// run gets from it, the border of the chosen card and its choose button's word.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class HeroCardLook : public Component {
 public:
  int number = 1;
  int statLitl = 0, statTime = 0, statDef = 0;
  ObjectRef lock;
  ObjectRef body;  // dimmed while locked
  Ref<Panel> card;
  Color accent{};
  std::array<Ref<Label>, 3> charges;  // shrink, slow time, armour
  // The buy caption while no language is stored yet (the button itself only knows "en" and "ru").
  Ref<Label> caption;
  std::string buyFor, upFor;
  // The choose button says which hero is the chosen one.
  Ref<Button> choose;
  std::string pick, chosenWord;

  void onStart() override { tick(); }
  void tick() override;

 private:
  int level_ = -1;
  bool chosen_ = false;
  std::array<long long, 3> shown_{};
  bool first_ = true;
};

}  // namespace hx
