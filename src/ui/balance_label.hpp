#pragma once
// A label that shows a stored balance as it changes.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class BalanceLabel : public Component {
 public:
  std::string key;
  Ref<Label> label;
  // Shown instead of the number: "{}" is the number ("you have {}").
  std::string pattern = "{}";

  void onStart() override { tick(); }
  void tick() override;

 private:
  int shown_ = 0;
  bool first_ = true;
};

}  // namespace hx
