/*
 * Runs two tweens, one for the opacity of the widgets under `background` and one for the size of
 * `box`. Both report through setters that store their value and repaint in one shared pass,
 * because label opacity depends on the scale too. Enabling the object starts the growth, Close()
 * runs both values to zero, and the end of the shrink deactivates the object.
 */
#include "rewards/reward_window_tween.hpp"

#include <functional>

#include "engine/core/scene.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {
namespace {

void eachWidget(GameObject& root, const std::function<void(Widget&)>& fn) {
  for (const auto& c : root.components())
    if (auto* w = dynamic_cast<Widget*>(c.get())) fn(*w);
  for (GameObject* ch : root.children()) eachWidget(*ch, fn);
}

}  // namespace

void RewardWindowTween::apply() {
  const float a = alpha_;
  // At 0.4 s of the opening, alpha is 0.4 and scale 0.5, so labels get 0 and other widgets 0.4.
  const float text = settledText && !closing_ && scale_ != 1.0f ? 0.0f : a;
  if (auto* bg = background.get())
    eachWidget(*bg, [a, text](Widget& w) { w.alpha = dynamic_cast<Label*>(&w) ? text : a; });
}

void RewardWindowTween::setAlpha(float a) {
  alpha_ = a;
  apply();
}

void RewardWindowTween::setScale(float s) {
  scale_ = s;
  if (auto* b = box.get()) b->localScale = {s, s, 1.0f};
  apply();
}

void RewardWindowTween::stopAll() {
  scene().tweens().stop(alphaTween_);
  scene().tweens().stop(scaleTween_);
}

void RewardWindowTween::onEnable() {
  stopAll();
  closing_ = false;
  const ObjectId me = object().id();
  alphaTween_ = scene().tweens().start(me, {0.0f, 1.0f, kFadeIn, Ease::Linear, [this](float a) { setAlpha(a); }, {}});
  scaleTween_ = scene().tweens().start(me, {0.0f, 1.0f, kGrow, Ease::Linear, [this](float s) { setScale(s); }, {}});
  tick();
}

void RewardWindowTween::tick() {
  if (auto* b = button.get()) b->interactable = alpha_ == 1.0f;
}

void RewardWindowTween::Close() {
  stopAll();
  closing_ = true;
  const ObjectId me = object().id();
  // Starting from the present size keeps a close during the growth from jumping to full size
  // first.
  const float scale = box ? box->localScale.x : 1.0f;
  alphaTween_ = scene().tweens().start(me, {alpha_, 0.0f, kClose, Ease::Linear, [this](float a) { setAlpha(a); }, {}});
  scaleTween_ = scene().tweens().start(
      me, {scale, 0.0f, kClose, Ease::InBack, [this](float s) { setScale(s); }, [this] { OnComplete(); }});
  tick();
}

void RewardWindowTween::OnComplete() { object().setActive(false); }

bool RewardWindowTween::animating() const {
  return scene().tweens().running(alphaTween_) || scene().tweens().running(scaleTween_);
}

}  // namespace hx
