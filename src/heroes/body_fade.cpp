/*
 * Each tick copies the alpha of the object's own sprite, clamped to 0..1, to its active direct
 * children whose names start with "Car".
 */
#include "heroes/body_fade.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/widgets/sprite.hpp"

namespace hx {

void BodyFade::tick() {
  const auto* own = object().get<Sprite>();
  if (!own) return;
  const float a = std::clamp(own->color.a, 0.0f, 1.0f);
  for (GameObject* car : object().children())
    if (car->activeSelf() && car->name().starts_with("Car"))
      if (auto* s = car->get<Sprite>()) s->color.a = a;
}

}  // namespace hx
