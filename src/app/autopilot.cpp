#include "app/autopilot.hpp"

#include <cmath>
#include <limits>

#include "engine/core/engine.hpp"
#include "run/dplayer.hpp"
#include "run/ring_info.hpp"

namespace hx {
namespace {

float degreesOf(Vec2 p) { return std::atan2(p.y, p.x) * 180.0f / std::numbers::pi_v<float>; }

}  // namespace

PilotAim aimThroughNextRing(Scene& scene, float heroDeg, float heroRadius, float orbit) {
  const RingBand* next = nullptr;
  float nextInner = std::numeric_limits<float>::max();
  float rotation = 0.0f;
  for (RingInfo* ring : scene.findComponents<RingInfo>()) {
    if (!ring->live()) continue;
    const float s = ring->object().localScale.x;
    for (const RingBand& band : ring->bands) {
      const float inner = band.inner * s;
      if (inner < orbit - heroRadius - 0.02f) continue;  // already passed
      if (inner < nextInner) {
        nextInner = inner;
        next = &band;
        rotation = ring->object().worldRotation();
      }
    }
  }
  PilotAim aim;
  if (!next) return aim;
  // Keep the whole body inside the opening, with a little room.
  const float half = std::asin(std::min(1.0f, (heroRadius + 0.05f) / orbit)) * 180.0f / std::numbers::pi_v<float>;
  float best = std::numeric_limits<float>::max();
  for (const auto& [from, to] : next->openings) {
    float lo = from + rotation + half;
    float hi = to + rotation - half;
    if (hi < lo) {
      lo = hi = (from + to) * 0.5f + rotation;  // too narrow: aim for its middle
    }
    const float dLo = wrapDegrees(lo - heroDeg);
    const float width = hi - lo;
    // Position of the hero relative to the allowed arc.
    float delta = 0.0f;
    bool inside = false;
    if (dLo <= 0.0f && -dLo <= width) {
      inside = true;
    } else {
      const float dHi = wrapDegrees(hi - heroDeg);
      delta = std::fabs(dLo) < std::fabs(dHi) ? dLo : dHi;
    }
    if (inside) {
      aim = {true, heroDeg, true};
      return aim;
    }
    if (std::fabs(delta) < best) {
      best = std::fabs(delta);
      aim = {true, heroDeg + delta, false};
    }
  }
  return aim;
}

void Autopilot::tick() {
  Scene& scene = engine().activeScene();
  DPlayer* player = scene.findComponent<DPlayer>();
  int wanted = 0;
  if (player && player->live()) {
    if (GameObject* body = player->playerr.get()) {
      const float orbit = body->worldPosition().length();
      const float radius = 0.06f * body->worldMatrix().uniformScale();
      const float heroDeg = degreesOf(body->worldPosition());
      const PilotAim aim = aimThroughNextRing(scene, heroDeg, radius, orbit);
      if (aim.hasTarget && !aim.inside) {
        const float d = wrapDegrees(aim.targetDegrees - heroDeg);
        wanted = d > 0.0f ? 1 : -1;
      }
    }
  }
  if (!player || !player->live()) {
    direction_ = 0;
    return;
  }
  if (wanted == direction_) return;
  if (direction_ == 1) player->LeftButtonUp();
  if (direction_ == -1) player->RightButtonUp();
  if (wanted == 1) player->LeftButtonDown();
  if (wanted == -1) player->RightButtonDown();
  direction_ = wanted;
}

}  // namespace hx
