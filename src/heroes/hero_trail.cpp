/*
 * Records the hero's world position each tick in a ring buffer and places six dots at older
 * entries of it. Dots are created once, and tick moves and fades them.
 */
#include "heroes/hero_trail.hpp"

#include <algorithm>

#include "engine/contacts/collider.hpp"
#include "engine/core/scene.hpp"
#include "engine/widgets/sprite.hpp"

namespace hx {

void HeroTrail::onCreate() {
  for (std::size_t i = 0; i < kDots; ++i) {
    GameObject& dot = scene().create("TrailDot", &object());
    auto& sprite = dot.add<Sprite>();
    // f falls from 1 at the first dot to 1/6 at the last, so the last radius is about 0.46 of the
    // first.
    const float f = 1.0f - static_cast<float>(i) / static_cast<float>(kDots);
    sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, radius * (0.35f + 0.65f * f)}, color, 0.0f});
    sprite.order = order;
    dots_[i] = dot;
  }
}

void HeroTrail::tick() {
  const Vec2 now = object().worldPosition();
  if (!filled_) {
    history_.fill(now);
    filled_ = true;
  }
  head_ = (head_ + 1) % kHistory;
  history_[head_] = now;

  // The dots follow the body's own fade (hidden at death, shown on resume).
  float alpha = 1.0f;
  if (const auto* body = object().get<Sprite>()) alpha = std::clamp(body->color.a, 0.0f, 1.0f);
  // At most 6 * 3 = 18 steps back, below the 24 kept, so the unsigned index cannot wrap below
  // zero.
  const std::size_t step = static_cast<std::size_t>(std::clamp(spacing, 1, 3));
  for (std::size_t i = 0; i < kDots; ++i) {
    GameObject* dot = dots_[i].get();
    if (!dot) continue;
    const std::size_t back = (i + 1) * step;
    dot->setWorldPosition(history_[(head_ + kHistory - back) % kHistory]);
    if (auto* sprite = dot->get<Sprite>()) {
      const float f = 1.0f - static_cast<float>(i) / static_cast<float>(kDots);
      sprite->color.a = alpha * 0.55f * f;
    }
  }
}

}  // namespace hx
