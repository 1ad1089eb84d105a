/*
 * Fades a note in and out by its age. show() sets the age back to zero, tick() adds unscaled time
 * to it, and apply() turns it into one alpha shared by the backing and the text.
 */
#include "ui/toast.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "ui/order.hpp"
#include "ui/palette.hpp"
#include "ui/widgets.hpp"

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
  // With visibleFor at 1.8, alpha climbs for 0.15 s, holds at 1 until 1.45 s and is 0 from 1.8 s
  // on. The huge starting age therefore keeps a new toast hidden until show().
  const float fadeIn = std::min(1.0f, age_ / 0.15f);
  const float fadeOut = std::clamp((visibleFor - age_) / 0.35f, 0.0f, 1.0f);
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
  back.order = order::kToast;
  auto& text = label(s, {.name = name + "Text", .px = 42.0f, .size = {680.0f, 60.0f}, .parent = &root,
                         .order = order::kToast + 1});
  auto& t = root.add<Toast>();
  t.back = back;
  t.text = text;
  return t;
}

}  // namespace ui
}  // namespace hx
