#pragma once
// The reward window grows and fades in when shown, and shrinks away when closed.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/tweens.hpp"

namespace hx {

class Button;

class RewardWindowTween : public Component {
 public:
  static constexpr float kFadeIn = 1.0f;
  static constexpr float kGrow = 0.8f;
  static constexpr float kClose = 1.0f;

  ObjectRef box;
  // Every widget under this object fades together.
  ObjectRef background;
  Ref<Button> button;
  // While it grows in, labels show only once the box is full size: letters drawn at every size on
  // the way would each be laid out anew. Closing, they fade with the rest, so it goes as one.
  bool settledText = true;

  void onEnable() override;
  // The close button's state holds from the first frame.
  void onStart() override { tick(); }
  void tick() override;
  void Close();
  void OnComplete();

  [[nodiscard]] float alpha() const noexcept { return alpha_; }
  // True while a fade or scale is under way.
  [[nodiscard]] bool animating() const;
  // From Close() until the window is shown again: what lies beneath may show through.
  [[nodiscard]] bool closing() const noexcept { return closing_; }

 private:
  void setAlpha(float a);
  void setScale(float s);
  void apply();
  void stopAll();

  float alpha_ = 1.0f;
  float scale_ = 1.0f;
  bool closing_ = false;
  TweenId alphaTween_ = 0;
  TweenId scaleTween_ = 0;
};

}  // namespace hx
