#pragma once
// An on/off switch on an object with a Button: a click flips it. The Button's caption and
// accent show the state (set `onCaption`/`offCaption`; empty keeps the caption as it is).
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace hx {

class Toggle : public Component {
 public:
  std::string onCaption;
  std::string offCaption;
  Color onAccent = Color::rgb(0x7CFF4F);
  Color offAccent = Color::rgb(0x8A84B8);
  std::function<void(bool)> onValueChanged;

  [[nodiscard]] bool isOn() const noexcept { return on_; }
  // `notify` false sets it quietly, as a screen showing a stored value does.
  void setIsOn(bool on, bool notify = true);

  void onCreate() override;

 private:
  void look();
  bool on_ = false;
};

}  // namespace hx
