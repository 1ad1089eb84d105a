#pragma once
// Shows a stored integer (a balance) on a label and follows it: shops, rewards and missions only
// write the store, and every chip that shows the balance moves by itself.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx::ui {

class ShownBalance : public Component {
 public:
  std::string key;
  Ref<Label> label;
  // Shown instead of the bare number: "{}" is the number ("you have {}").
  std::string pattern = "{}";

  void onStart() override { tick(); }
  void tick() override;

 private:
  long long shown_ = -1LL << 40;  // no stored integer has this value
};

}  // namespace hx::ui
