#pragma once
// Wires a button to a component's public operation. The button holds a Ref, not the
// component, so pressing it after the component is gone does nothing:
//
//   ui::bind(pauseButton, pauseManager, &PauseManager::PauseButton);
//   ui::bindHold(left, player, &DPlayer::LeftButtonDown, &DPlayer::LeftButtonUp);
#include <functional>
#include <type_traits>

#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx::ui {

// The operation as a plain action, for a definition's onClick or any other callback.
template <class T, class C>
[[nodiscard]] std::function<void()> call(Ref<T> target, void (C::*op)()) {
  static_assert(std::is_base_of_v<C, T>, "the operation must belong to the referenced component");
  return [target, op] {
    if (T* t = target.get()) (t->*op)();
  };
}
template <class T, class C>
[[nodiscard]] std::function<void()> call(T& target, void (C::*op)()) {
  return call(Ref<T>(target), op);
}

template <class T, class C>
Button& bind(Button& b, Ref<T> target, void (C::*op)()) {
  b.onClick = call(std::move(target), op);
  return b;
}
template <class T, class C>
Button& bind(Button& b, T& target, void (C::*op)()) {
  return bind(b, Ref<T>(target), op);
}

template <class T, class C>
Button& bindHold(Button& b, Ref<T> target, void (C::*down)(), void (C::*up)()) {
  b.onPress = call(target, down);
  b.onRelease = call(target, up);
  return b;
}
template <class T, class C>
Button& bindHold(Button& b, T& target, void (C::*down)(), void (C::*up)()) {
  return bindHold(b, Ref<T>(target), down, up);
}

}  // namespace hx::ui
