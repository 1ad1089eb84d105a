/*
 * Animates a hexagon emblem made of child sprites that are built once in onCreate and afterwards
 * only moved, turned, scaled and recoloured. tick() adds unscaled frame time to a clock, and
 * place() works out every pose from that clock alone, so no part carries state from frame to
 * frame. onCreate ends with place(0) to give a valid first pose before any tick. Changing `radius`
 * later resizes the rings and the hero's orbit, but not the frame, core or hero shapes already
 * built.
 */
#include "ui/hex_spinner.hpp"

#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/widgets/sprite.hpp"
#include "ui/palette.hpp"

namespace hx {
namespace {

constexpr float kCore = 0.2f;   // core radius as a share of `radius`
constexpr float kOrbit = 0.34f;  // hero orbit as a share of `radius`

Vec2 corner(float r, int i) { return rotated({r, 0.0f}, 60.0f * static_cast<float>(i)); }

// Five of the six walls of a unit hexagon ring: the sixth is the gap.
std::vector<SpriteLayer> openRing(float thickness) {
  std::vector<SpriteLayer> walls;
  // Each wall is a quad between the inner and outer hexagon, from corner i to corner i + 1. The
  // last one ends at corner 5, which leaves the side from 300 to 360 degrees open.
  for (int i = 0; i < 5; ++i) {
    const float inner = 1.0f - thickness;
    walls.push_back({PolygonShape{{corner(inner, i), corner(1.0f, i), corner(1.0f, i + 1), corner(inner, i + 1)}},
                     Color{}, 0.0f});
  }
  return walls;
}

std::vector<Vec2> hexagon(float r) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 6; ++i) pts.push_back(corner(r, i));
  return pts;
}

Sprite& canvasSprite(Scene& s, const char* name, GameObject& parent, int order) {
  GameObject& o = s.create(name, &parent);
  auto& sprite = o.add<Sprite>();
  sprite.space = Space::Canvas;
  sprite.order = order;
  return sprite;
}

}  // namespace

void HexSpinner::onCreate() {
  Scene& s = scene();
  auto& frame = canvasSprite(s, "SpinnerFrame", object(), 40);
  frame.layers.push_back({PolygonShape{hexagon(radius * 1.08f)}, Color{}, 4.0f});
  frame.color = palette::violet.withAlpha(0.45f * alpha);
  frame_ = frame.object();

  for (std::size_t i = 0; i < kRings; ++i) {
    auto& ring = canvasSprite(s, "SpinnerRing", object(), 41);
    // Built at unit size because place() sets the scale each frame; the wall thickness therefore
    // shrinks along with the ring.
    ring.layers = openRing(0.12f);
    ring.glow = 0.045f;  // unit ring, scaled up to pixels
    rings_[i] = ring.object();
  }

  auto& core = canvasSprite(s, "SpinnerCore", object(), 43);
  core.layers.push_back({PolygonShape{hexagon(radius * kCore)}, palette::deep, 0.0f});
  core.layers.push_back({PolygonShape{hexagon(radius * kCore)}, palette::cyan, radius * 0.03f});
  core.glow = radius * 0.04f;
  core.color = Color{1.0f, 1.0f, 1.0f, alpha};
  core_ = core.object();

  auto& hero = canvasSprite(s, "SpinnerHero", object(), 44);
  hero.layers.push_back({CircleShape{{0.0f, 0.0f}, radius * 0.045f}, Color::rgb(0xFFE2A8), 0.0f});
  hero.color = palette::orange.withAlpha(alpha);
  hero.glow = radius * 0.05f;
  hero_ = hero.object();
  place(0.0f);
}

void HexSpinner::tick() {
  time_ += engine().time().unscaledDeltaTime();
  place(time_);
}

void HexSpinner::place(float t) {
  for (std::size_t i = 0; i < kRings; ++i) {
    GameObject* ring = rings_[i].get();
    if (!ring) continue;
    // Staggered rings: each restarts at the edge once it reaches the core.
    const float phase = std::fmod(t / ringSeconds + static_cast<float>(i) / kRings, 1.0f);
    // Runs from the full radius at phase 0 down to 0.22 of it at phase 1, just outside the core's
    // 0.2. With a radius of 260 that is 260 down to about 57, against a core of 52.
    const float scale = radius * (1.0f - phase * (1.0f - kCore * 1.1f));
    ring->localScale = {scale, scale, 1.0f};
    // The offset of 137 degrees per ring keeps the three gaps from lining up.
    ring->localRotation = 90.0f * t + 137.0f * static_cast<float>(i);
    if (auto* sprite = ring->get<Sprite>()) {
      // Cycles through stages 1 to 5, each ring one ahead of the ring before it: at t = 0 the
      // rings take stages 1, 2 and 3.
      const int stage = 1 + static_cast<int>(std::fmod(t / ringSeconds + static_cast<float>(i), 5.0f));
      // Fade in at the edge, fade out on the core.
      const float fade = std::min({1.0f, phase / 0.15f, (1.0f - phase) / 0.12f});
      // The fade is 0 at both ends of the trip and 1 between phases 0.15 and 0.88, so the jump
      // from the core back to the edge is not seen.
      sprite->color = palette::stage(stage).withAlpha(alpha * fade);
    }
  }
  if (GameObject* frame = frame_.get()) frame->localRotation = -12.0f * t;
  if (GameObject* core = core_.get()) {
    core->localRotation = -40.0f * t;
    // Twice a second the core swells by 5 percent and decays quickly; half way through a beat
    // about 0.25 percent is left.
    const float beat = 1.0f + 0.05f * std::exp(-std::fmod(t * 2.0f, 1.0f) * 6.0f);
    core->localScale = {beat, beat, 1.0f};
  }
  // Starts straight below the core and makes a full circle in 2.4 seconds.
  if (GameObject* hero = hero_.get()) hero->localPosition = rotated({0.0f, -radius * kOrbit}, 150.0f * t);
}

}  // namespace hx
