/*
 * Plays named states over one game object, turning elapsed time into a pose each tick and writing
 * it to the object's transform and to the alpha of its widgets and sprites. onStart records the
 * object's base values and enters a state if none was chosen yet; tick then advances the clock,
 * handles looping or the end event, and applies the pose. Poses are relative to that base, so play
 * writes nothing to the object until onStart has recorded it.
 */
#include "engine/widgets/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

float ease(PoseEase e, float t) noexcept {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float k = 1.70158f;  // the usual overshoot of a back ease
  switch (e) {
    case PoseEase::Linear: return t;
    case PoseEase::InOut: return t * t * (3.0f - 2.0f * t);
    case PoseEase::OutBack: {
      const float u = t - 1.0f;
      // Passes 1 and settles back: t = 0.5 gives u = -0.5 and about 1.09, so a tween overshoots
      // its last pose.
      return 1.0f + u * u * ((k + 1.0f) * u + k);
    }
    case PoseEase::InBack: return t * t * ((k + 1.0f) * t - k);
  }
  return t;
}

Pose lerp(const Pose& a, const Pose& b, float t) noexcept {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {{mix(a.offset.x, b.offset.x), mix(a.offset.y, b.offset.y)}, mix(a.scale, b.scale),
          mix(a.rotation, b.rotation), mix(a.alpha, b.alpha), t < 1.0f ? a.frame : b.frame};
}

const AnimState* Animator::find(std::string_view name) const noexcept {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const std::string& Animator::current() const noexcept {
  static const std::string none;
  return state_ >= 0 ? states[static_cast<std::size_t>(state_)].name : none;
}

bool Animator::play(std::string_view name) {
  const AnimState* s = find(name);
  if (!s) return false;
  // Kept as an index, so it survives the vector growing but not earlier states being removed or
  // reordered.
  state_ = static_cast<int>(s - states.data());
  elapsed_ = 0.0f;
  ended_ = false;
  // Before onStart the base scale is still zero, and applying a pose would shrink the object to
  // nothing.
  if (based_) apply(pose());
  return true;
}

bool Animator::setTrigger(std::string_view trigger) {
  for (const auto& t : transitions)
    if (t.trigger == trigger && (t.from.empty() || t.from == current())) return play(t.to);
  return false;
}

Pose Animator::pose() const noexcept {
  if (state_ < 0) return {};
  const AnimState& s = states[static_cast<std::size_t>(state_)];
  if (s.poses.empty()) return {};
  if (s.poses.size() == 1 || s.duration <= 0.0f) return s.poses.front();
  const float t = std::clamp(elapsed_ / s.duration, 0.0f, 1.0f);
  if (s.tween) return lerp(s.poses.front(), s.poses.back(), ease(s.easing, t));
  const auto n = s.poses.size();
  // Four poses at t = 0.6 give index 2; t = 1 would give 4, so the min holds the last.
  return s.poses[std::min(n - 1, static_cast<std::size_t>(t * static_cast<float>(n)))];
}

void Animator::onStart() {
  GameObject& o = object();
  basePosition_ = o.localPosition;
  baseScale_ = o.localScale;
  baseRotation_ = o.localRotation;
  // One entry per widget or sprite in component order; apply pairs them up by the same walk, so
  // that order must not change afterwards.
  for (const auto& c : o.components()) {
    if (auto* w = dynamic_cast<Widget*>(c.get())) baseAlpha_.push_back(w->alpha);
    else if (auto* sp = dynamic_cast<Sprite*>(c.get())) baseAlpha_.push_back(sp->color.a);
  }
  based_ = true;
  if (state_ < 0 && !states.empty()) play(entry.empty() ? std::string_view(states.front().name) : std::string_view(entry));
  apply(pose());
}

void Animator::tick() {
  if (state_ < 0) return;
  const Time& time = engine().time();
  elapsed_ += unscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
  const AnimState& s = states[static_cast<std::size_t>(state_)];
  if (s.duration > 0.0f && elapsed_ >= s.duration) {
    if (s.loop) {
      elapsed_ = std::fmod(elapsed_, s.duration);
    } else if (!ended_) {
      ended_ = true;
      elapsed_ = s.duration;
      const std::string name = s.name;  // the end event may play another state
      const std::string next = s.next;
      if (onEnd) onEnd(name);
      // play clears ended_, so a handler that restarted this same state also cancels the move to
      // `next`.
      if (current() == name && ended_ && !next.empty()) play(next);
    }
  }
  apply(pose());
}

void Animator::apply(const Pose& p) {
  GameObject& o = object();
  o.localPosition = basePosition_ + p.offset;
  o.localScale = {baseScale_.x * p.scale, baseScale_.y * p.scale, baseScale_.z * p.scale};
  o.localRotation = baseRotation_ + p.rotation;
  std::size_t i = 0;
  for (const auto& c : o.components()) {
    if (i >= baseAlpha_.size()) break;
    if (auto* w = dynamic_cast<Widget*>(c.get())) w->alpha = baseAlpha_[i++] * p.alpha;
    else if (auto* sp = dynamic_cast<Sprite*>(c.get())) sp->color.a = baseAlpha_[i++] * p.alpha;
  }
  if (onPose) onPose(p);
}

}  // namespace hx
