/*
 * Runs a button's press state and measures widgets on the canvas. A press adds a holder and a
 * release removes one, so a button pressed twice stays held until both let go; a click adds none.
 * All three call the engine's onButton hook before the button's own callbacks.
 */
#include "engine/widgets/widgets.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/canvas.hpp"

namespace hx {
namespace {

void playClick(Engine& engine) {
  if (const ClipBank* bank = engine.sounds())
    if (const auto click = bank->buttonClick()) playEffect(engine, *click);
}

}  // namespace

void Button::press() {
  if (!interactable || !live()) return;
  ++holders_;
  flash_ = 1.0f;
  if (clickSound) playClick(engine());
  if (engine().onButton) engine().onButton(*this, ButtonAction::Press);
  if (onPress) onPress();
  if (onClick) onClick();
}

void Button::release() {
  // Does not look at `interactable`, so a button disabled while held can still let go. With no
  // holder left, as after onDisable, a late release does nothing.
  if (holders_ == 0) return;
  --holders_;
  if (engine().onButton) engine().onButton(*this, ButtonAction::Release);
  if (onRelease) onRelease();
}

void Button::click() {
  if (!interactable || !live()) return;
  flash_ = 1.0f;
  if (clickSound) playClick(engine());
  if (engine().onButton) engine().onButton(*this, ButtonAction::Click);
  if (onClick) onClick();
}

void Button::tick() {
  // A full flash fades in a quarter of a second, even while game time is scaled.
  flash_ = std::max(0.0f, flash_ - engine().time().unscaledDeltaTime() * 4.0f);
}

void Button::onDisable() {
  // A hidden hold button lets go, as a lifted finger would.
  while (holders_ > 0) release();
}

CanvasRect rectOf(const Widget& w) {
  const Affine m = w.object().worldMatrix();
  // Lengths of the axis vectors, so rotation leaves the size alone: width 200 at scale 0.5 gives a
  // half width of 50.
  const float sx = std::hypot(m.a, m.b);
  const float sy = std::hypot(m.c, m.d);
  return {{m.tx, m.ty}, {w.size.x * 0.5f * sx, w.size.y * 0.5f * sy}};
}

CanvasRect reachOf(const Widget& w) {
  const CanvasRect r = rectOf(w);
  if (!w.bleed) return r;
  const CanvasView& view = w.engine().view;
  const Vec2 low = view.low();
  const Vec2 high = view.high();
  // Half a pixel of slack: a side laid out on the edge may land a rounding short of it.
  constexpr float kSlack = 0.5f;
  constexpr float kEdgeX = kCanvasWidth * 0.5f - kSlack;
  constexpr float kEdgeY = kCanvasHeight * 0.5f - kSlack;
  float left = r.center.x - r.half.x, right = r.center.x + r.half.x;
  float bottom = r.center.y - r.half.y, top = r.center.y + r.half.y;
  // On a canvas 1080 wide the limit is 539.5: a left side at -540 runs on, one at -500 stays. min
  // and max keep a side that already lies past the window's edge.
  if (left <= -kEdgeX) left = std::min(left, low.x);
  if (right >= kEdgeX) right = std::max(right, high.x);
  if (bottom <= -kEdgeY) bottom = std::min(bottom, low.y);
  if (top >= kEdgeY) top = std::max(top, high.y);
  return {{(left + right) * 0.5f, (bottom + top) * 0.5f}, {(right - left) * 0.5f, (top - bottom) * 0.5f}};
}

}  // namespace hx
