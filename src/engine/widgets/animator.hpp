#pragma once
// Named states of frames or tweens over an object's pose, moved by triggers, with end events.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace hx {

// Offsets from the pose the object had when the animator started.
struct Pose {
  Vec2 offset{};
  float scale = 1.0f;
  float rotation = 0.0f;  // degrees
  float alpha = 1.0f;     // multiplies the alpha of the object's widgets and sprites
  int frame = 0;          // a picture index for owners that draw their own frames
};

enum class PoseEase { Linear, InOut, OutBack, InBack };

[[nodiscard]] float ease(PoseEase e, float t) noexcept;
[[nodiscard]] Pose lerp(const Pose& a, const Pose& b, float t) noexcept;

struct AnimState {
  std::string name;
  // One pose is held; with `tween` the first pose moves to the last; otherwise the poses are
  // frames shown for equal shares of the duration.
  std::vector<Pose> poses{Pose{}};
  bool tween = false;
  PoseEase easing = PoseEase::Linear;
  float duration = 0.0f;  // seconds; 0 never ends
  bool loop = false;
  // Entered when the state ends; empty holds its last pose.
  std::string next;
};

struct AnimTransition {
  std::string from;  // empty: from any state
  std::string trigger;
  std::string to;
};

class Animator : public Component {
 public:
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  // The state entered at start; empty: the first one.
  std::string entry;
  // Menus animate while the game is paused.
  bool unscaledTime = false;
  // End event: a state without looping reached its end (before `next` is entered).
  std::function<void(const std::string& state)> onEnd;
  // Called with the pose each tick, after it is applied.
  std::function<void(const Pose&)> onPose;

  // Enters a state from its start; an unknown name changes nothing. Returns whether it played.
  bool play(std::string_view state);
  // Takes the first transition from the current state on this trigger. Returns whether one was taken.
  bool setTrigger(std::string_view trigger);

  [[nodiscard]] const std::string& current() const noexcept;
  [[nodiscard]] float stateTime() const noexcept { return elapsed_; }
  [[nodiscard]] Pose pose() const noexcept;

  void onStart() override;
  void tick() override;

 private:
  [[nodiscard]] const AnimState* find(std::string_view name) const noexcept;
  void apply(const Pose& p);

  int state_ = -1;
  float elapsed_ = 0.0f;
  bool ended_ = false;
  bool based_ = false;
  Vec2 basePosition_{};
  Vec3 baseScale_{};
  float baseRotation_ = 0.0f;
  std::vector<float> baseAlpha_;
};

}  // namespace hx
