#pragma once
// The main menu: first-run defaults and offline energy when it opens, the wallet labels after.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Menu : public Component {
 public:
  Ref<Label> textKubok;
  Ref<Label> textMoney;
  Ref<Label> textCrystal;
  Ref<Label> eng;
  Ref<Label> maxEng;
  int energy = 0;

  // Reopen the main menu, or the tutorial menu.
  void resScen();
  void resScenTutorrial();

  void onCreate() override;
  void onStart() override;
  void fixedStep() override;

 private:
  void showBalances();
};

}  // namespace hx
