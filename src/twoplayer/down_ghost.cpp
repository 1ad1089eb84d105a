/*
 * Mirrors a down hero each tick: the outline copies its place and scale, the marker sits half a
 * unit further from the origin, and gauge and label read the respawn timer. A missing hero or
 * respawn reference counts as not down and hides both nodes.
 */
#include "twoplayer/down_ghost.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/canvas.hpp"

namespace hx {

void DownGhost::tick() {
  const DPlayer_2* h = hero.get();
  const RespawnPlayer* r = respawn.get();
  const bool down = h && r && h->down();
  outline.setActive(down);
  marker.setActive(down);
  if (!down) return;

  const GameObject& body = h->object();
  if (GameObject* o = outline.get()) {
    o->localPosition = body.worldPosition();
    o->localScale = body.localScale;
  }
  // Outside the orbit, so the mark never covers the rings' openings the hero is heading for.
  const Vec2 at = body.worldPosition();
  const float len = at.length();
  // At distance 2 the factor is 2.5 / 2, giving 2.5 in the same direction; at the origin the
  // division is skipped.
  const Vec2 out = len > 0.0f ? at * ((len + 0.5f) / len) : at;
  if (GameObject* m = marker.get()) m->localPosition = worldToCanvas(out);

  const float left = RespawnPlayer::kRespawnSeconds - r->elapsed();
  if (auto* g = gauge.get()) g->fillAmount = r->elapsed() / RespawnPlayer::kRespawnSeconds;
  // Rounded up, so 19.2 seconds left reads 20.
  const int whole = static_cast<int>(std::ceil(std::max(0.0f, left)));
  if (whole != shown_)
    if (auto* l = seconds.get()) {
      l->text = std::to_string(whole);
      shown_ = whole;
    }
}

}  // namespace hx
