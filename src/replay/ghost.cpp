#include "replay/ghost.hpp"

#include <cmath>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/sprite.hpp"
#include "replay/replay_desk.hpp"

namespace hx::replay {
namespace {

float setting(const Recording& r, std::string_view key, float fallback) {
  for (const auto& [k, v] : r.settings)
    if (k == key)
      if (const auto* f = std::get_if<float>(&v)) return *f;
  return fallback;
}

}  // namespace

void ReplayGhost::onStart() {
  const Prefs& p = engine().prefs();
  calm_ = p.getInt(keys::calmVisuals) == 1;
  degrees_ = startDegrees;
  if (p.getInt(keys::ghost, 1) == 1)
    if (ReplayDesk* desk = ReplayDesk::of(engine())) run_ = desk->bestOfCurrentMode();
  if (run_) {
    // The hero controller's own defaults for speeds a run never stored.
    speedLeft_ = setting(*run_, keys::msl, 170.0f);
    speedRight_ = setting(*run_, keys::msr, 170.0f);
    for (const std::string& name : run_->buttons)
      turn_.push_back(name == "LeftButton" ? 1 : name == "RightButton" ? -1 : 0);
  }
  place();
}

void ReplayGhost::place() {
  const float rad = static_cast<float>(degrees_ * 3.14159265358979 / 180.0);
  object().localPosition = {orbit * std::cos(rad), orbit * std::sin(rad)};
  if (Sprite* s = look.get()) {
    // Calm visuals keep it steady; otherwise it breathes a little.
    const float breath = calm_ ? 1.0f : 0.85f + 0.15f * std::sin(clock_ * 3.0f);
    s->color.a = run_ ? alpha * breath * fade_ : 0.0f;
  }
}

void ReplayGhost::tick() {
  if (!run_) return;
  clock_ += engine().time().unscaledDeltaTime();
  // A paused run holds its ghost too.
  if (engine().time().timeScale() > 0.0f) {
    ++frame_;
    const auto& events = run_->events;
    for (; next_ < events.size() && events[next_].frame <= frame_; ++next_) {
      const RecordedEvent& e = events[next_];
      const int which = e.button < turn_.size() ? turn_[e.button] : 0;
      const bool down = e.action == ButtonAction::Press;
      if (e.action == ButtonAction::Click) continue;
      if (which == 1) left_ = down;
      if (which == -1) right_ = down;
    }
    // As the hero controller turns: a fixed angle a frame while a button is held.
    if (frame_ <= run_->frames) {
      const double step = engine().time().fixedDeltaTime();
      if (left_) degrees_ += speedLeft_ * step;
      if (right_) degrees_ -= speedRight_ * step;
    }
  }
  if (frame_ > run_->frames) fade_ = std::max(0.0f, fade_ - engine().time().unscaledDeltaTime());
  place();
}

}  // namespace hx::replay
