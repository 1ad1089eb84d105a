/*
 * Three separate effects, all on real time: a turning background that also sets the engine's clear
 * colour, a burst of sparks, and a banner that pops and then fades. The background reads its
 * settings once in onCreate, so a later change does not reach it. The burst and the banner restart
 * from onEnable, which resets their age; when done they stay active at zero alpha, so they must be
 * disabled and enabled again to replay.
 */
#include "ui/neon_background.hpp"

#include <cmath>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {
namespace {

Color lerp(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace

void NeonBackground::onCreate() {
  calm_ = engine().prefs().getInt(keys::calmVisuals) == 1;
  plain_ = engine().prefs().getInt(keys::highContrast) == 1;
  // No wedges exist in this mode; tick() returns early as well and only sets black.
  if (plain_) return;
  // Wedges far larger than the screen, so their corners never show.
  constexpr float kReach = 14.0f;
  // Only the lighter three wedges are drawn; the screen is cleared to the darker colour.
  for (int i = 0; i < 6; i += 2) {
    GameObject& w = scene().create("BackgroundWedge", &object());
    const float a0 = toRadians(60.0f * static_cast<float>(i));
    const float a1 = toRadians(60.0f * static_cast<float>(i + 1));
    auto& s = w.add<Sprite>(PolygonShape{{{0.0f, 0.0f},
                                          {kReach * std::cos(a0), kReach * std::sin(a0)},
                                          {kReach * std::cos(a1), kReach * std::sin(a1)}}},
                            a, -100);
    s.glow = 0.0f;
    // i runs 0, 2, 4, so the wedges fill slots 0, 1 and 2.
    wedges_[static_cast<std::size_t>(i / 2)] = w;
  }
}

void NeonBackground::tick() {
  if (plain_) {
    engine().clearColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
    return;
  }
  const float t = static_cast<float>(engine().time().realTime());
  // Calm visuals: a slow drift and no beat.
  object().localRotation += (calm_ ? 0.25f : 1.0f) * spin * engine().time().unscaledDeltaTime();
  // A soft beat: quick rise, slow fall.
  const float phase = std::fmod(t * beatsPerSecond, 1.0f);
  // Falls from 0.55 to nearly 0 within each beat. The wedges' tint towards `accent` thus moves
  // only between about 0.05 and 0.083.
  const float beat = calm_ ? 0.0f : std::exp(-phase * 5.0f) * 0.55f;
  for (const ObjectRef& wedge : wedges_) {
    if (GameObject* w = wedge.get())
      if (auto* s = w->get<Sprite>()) s->color = lerp(a, accent, 0.05f + beat * 0.06f);
  }
  engine().clearColor = lerp(b, accent, 0.02f + beat * 0.06f);
}

void DeathBurst::onEnable() {
  age_ = 0.0f;
  // Read only here, so the burst stays put if the followed object moves on; without a target it
  // plays where it already is.
  if (GameObject* f = follow.get()) object().setWorldPosition(f->worldPosition());
  for (std::size_t i = 0; i < sparks_.size(); ++i) {
    // Sparks are kept between plays, and only empty slots are filled, so repeated bursts do not
    // pile up objects.
    if (!sparks_[i].get()) {
      GameObject& s = scene().create("Spark", &object());
      auto& sprite = s.add<Sprite>(CircleShape{{0.0f, 0.0f}, 0.05f}, color, 40);
      sprite.glow = 0.06f;
      sparks_[i] = s;
    }
  }
}

void DeathBurst::tick() {
  age_ += engine().time().unscaledDeltaTime();
  const float t = std::min(age_ / 0.9f, 1.0f);
  for (std::size_t i = 0; i < sparks_.size(); ++i) {
    GameObject* s = sparks_[i].get();
    if (!s) continue;
    // Fourteen sparks stand about 25.7 degrees apart; the extra 0, 11 or 22 degrees breaks up the
    // even spacing.
    const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(sparks_.size()) + 11.0f * static_cast<float>(i % 3);
    // Eases out from 0.15 to 1.05 units; odd sparks cover 0.7 of that, which makes a second, inner
    // ring.
    const float dist = (0.15f + 0.9f * (1.0f - (1.0f - t) * (1.0f - t))) * (i % 2 == 0 ? 1.0f : 0.7f);
    s->localPosition = rotated({dist, 0.0f}, angle);
    if (auto* sprite = s->get<Sprite>()) sprite->color = color.withAlpha(1.0f - t);
  }
}

void BannerPulse::onEnable() {
  age_ = 0.0f;
  calm_ = engine().prefs().getInt(keys::calmVisuals) == 1;
}

void BannerPulse::tick() {
  age_ += engine().time().unscaledDeltaTime();
  // Grows from 0.7 to 1 over a quarter of a second, with the sine adding a slight overshoot to
  // about 1.03 before it settles. Calm visuals skip the pop but keep the fade.
  const float pop = calm_ ? 1.0f : age_ < 0.25f ? 0.7f + 0.3f * (age_ / 0.25f) + 0.15f * std::sin(age_ / 0.25f * 3.14159f) : 1.0f;
  object().localScale = {pop, pop, 1.0f};
  const float fadeStart = visibleFor;
  // Fades over 0.6 seconds once visibleFor has passed: at the default 2.5, alpha is one half at
  // 2.8 seconds and 0 from 3.1.
  const float alpha = age_ < fadeStart ? 1.0f : std::max(0.0f, 1.0f - (age_ - fadeStart) / 0.6f);
  // Reaches the widgets on this object and its direct children, not deeper ones, and overwrites
  // whatever alpha they had.
  for (const auto& c : object().components())
    if (auto* w = dynamic_cast<Widget*>(c.get())) w->alpha = alpha;
  for (auto* ch : object().children())
    for (const auto& c : ch->components())
      if (auto* w = dynamic_cast<Widget*>(c.get())) w->alpha = alpha;
}

}  // namespace hx
