#pragma once
// The menu's bank: shows the run coins waiting under "Coins" (runs, the daily streak and the
// bonus levels pay there) and moves them into the wallet "coin" with one press.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Bank : public Component {
 public:
  Ref<Label> textBank;
  // Usable exactly while there is something to collect.
  Ref<Button> collectButton;
  // Says what a press does, or where the bank's coins come from while it is empty.
  Ref<Label> hint;
  std::string readyText;
  std::string emptyText;

  // Bound to "Bank Collect".
  void Collect();

  void onStart() override { fixedStep(); }
  void fixedStep() override;

 private:
  int shown_ = -1;
};

}  // namespace hx
