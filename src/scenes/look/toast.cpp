/*
 * Fades a short message in, holds it and fades it out. show() restarts the age, tick() advances it
 * in unscaled time, and both end in apply(), which works out the opacity from the age alone.
 */
#include "scenes/look/toast.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "scenes/look/palette.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {

void Toast::show(std::string message) {
  if (Label* l = text.get()) l->text = std::move(message);
  age_ = 0.0f;
  apply();
}

void Toast::tick() {
  age_ += engine().time().unscaledDeltaTime();
  apply();
}

void Toast::apply() {
  const float fadeIn = std::min(1.0f, age_ / 0.15f);
  const float fadeOut = std::clamp((visibleFor - age_) / 0.35f, 0.0f, 1.0f);
  // The lower ramp wins: at age 0.075 the fade in gives 0.5, and from visibleFor on the fade out
  // holds it at 0.
  const float a = std::min(fadeIn, fadeOut);
  if (auto* b = back.get()) b->alpha = a;
  if (auto* l = text.get()) l->alpha = a;
}

namespace ui {

Toast& toast(Scene& s, const std::string& name, Vec2 at, GameObject* parent) {
  GameObject& root = node(s, name, at, parent);
  auto& back = root.add<FillImage>();
  back.size = {720.0f, 96.0f};
  back.color = Color::rgb(0x1B1145, 0.95f);
  back.back = palette::magenta.withAlpha(0.9f);
  back.fillAmount = 1.0f;
  back.order = 300;
  auto& text = label(s, name + "Text", "", {0.0f, 0.0f}, 42.0f, palette::white, &root, Align::Center, {680.0f, 60.0f});
  text.order = 301;
  auto& t = root.add<Toast>();
  t.back = back;
  t.text = text;
  return t;
}

}  // namespace ui
}  // namespace hx
