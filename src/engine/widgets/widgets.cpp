#include "engine/widgets/widgets.hpp"

#include <cmath>

#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace hx {
namespace {

void playClick(Engine& engine) {
  if (const ClipBank* bank = engine.sounds())
    if (const auto click = bank->buttonClick()) playEffect(engine, *click, 0.35f);
}

}  // namespace

void Button::press() {
  if (!interactable || !live()) return;
  ++holders_;
  flash_ = 1.0f;
  if (clickSound) playClick(engine());
  if (onPress) onPress();
  if (onClick) onClick();
}

void Button::release() {
  if (holders_ == 0) return;
  --holders_;
  if (onRelease) onRelease();
}

void Button::click() {
  if (!interactable || !live()) return;
  flash_ = 1.0f;
  if (clickSound) playClick(engine());
  if (onClick) onClick();
}

void Button::tick() {
  flash_ = std::max(0.0f, flash_ - engine().time().unscaledDeltaTime() * 4.0f);
}

void Button::onDisable() {
  // A hidden hold button lets go, as a lifted finger would.
  while (holders_ > 0) release();
}

CanvasRect rectOf(const Widget& w) {
  const Affine m = w.object().worldMatrix();
  const float sx = std::hypot(m.a, m.b);
  const float sy = std::hypot(m.c, m.d);
  return {{m.tx, m.ty}, {w.size.x * 0.5f * sx, w.size.y * 0.5f * sy}};
}

}  // namespace hx
