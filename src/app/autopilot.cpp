#include "app/autopilot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"
#include "heroes/hero_look.hpp"
#include "run/hero_controller.hpp"
#include "run/ring_info.hpp"
#include "run/shrinking_ring.hpp"
#include "twoplayer/hero_controller.hpp"

namespace hx {
namespace {

constexpr float kStepDegrees = 3.4f;

float degreesOf(Vec2 p) { return std::atan2(p.y, p.x) * 180.0f / std::numbers::pi_v<float>; }

struct Arc {
  float lo;
  float hi;
};

struct Upcoming {
  float distance;  // apothem of the band's inner edge now
  std::vector<Arc> arcs;  // where the hero's centre may be, in world degrees
};

// Bands that have not yet passed the hero, nearest first.
std::vector<Upcoming> upcomingBands(Scene& scene, float heroRadius, float orbit) {
  std::vector<Upcoming> out;
  const float half = std::asin(std::min(1.0f, (heroRadius + 0.03f) / orbit)) * 180.0f / std::numbers::pi_v<float>;
  for (RingInfo* ring : scene.findComponents<RingInfo>()) {
    if (!ring->live()) continue;
    const float s = ring->object().localScale.x;
    const auto* hexagon = ring->object().get<Hexagon>();
    const float shrink = hexagon ? hexagon->shrinkSpeed : 3.0f;
    const bool spins = ring->object().get<Rotator>() != nullptr;
    for (const RingBand& band : ring->bands) {
      // Corners reach out to 1/cos 30 of the apothem, so a band has passed only when they have.
      if (band.outer * s * 1.1547f < orbit - heroRadius - 0.01f) continue;
      // Aim where a spinning ring's opening will be when the band arrives.
      const float arrival = std::max(0.0f, (s - (orbit + heroRadius) / band.inner) / shrink);
      const float rotation = ring->object().worldRotation() + (spins ? 30.0f * std::min(arrival, 0.4f) : 0.0f);
      Upcoming u{band.inner * s, {}};
      // Openings side by side make one wider opening.
      std::vector<std::pair<float, float>> merged;
      for (const auto& [from, to] : band.openings) {
        if (!merged.empty() && std::fabs(wrapDegrees(from - merged.back().second)) < 0.5f)
          merged.back().second += to - from;
        else
          merged.emplace_back(from, to);
      }
      if (merged.size() > 1 && std::fabs(wrapDegrees(merged.front().first - merged.back().second)) < 0.5f) {
        merged.front().first -= merged.back().second - merged.back().first;
        merged.pop_back();
      }
      for (const auto& [from, to] : merged) {
        const float lo = from + rotation + half;
        const float hi = to + rotation - half;
        if (hi >= lo) u.arcs.push_back({lo, hi});
        else u.arcs.push_back({(from + to) * 0.5f + rotation, (from + to) * 0.5f + rotation});
      }
      out.push_back(std::move(u));
    }
  }
  std::sort(out.begin(), out.end(), [](const Upcoming& a, const Upcoming& b) { return a.distance < b.distance; });
  return out;
}

// Signed turn from `hero` to the nearest allowed point of any arc; 0 when inside one.
float turnInto(const std::vector<Arc>& arcs, float hero, Arc* containing = nullptr) {
  float best = std::numeric_limits<float>::max();
  for (const Arc& a : arcs) {
    const float dLo = wrapDegrees(a.lo - hero);
    const float width = a.hi - a.lo;
    if (dLo <= 0.0f && -dLo <= width) {
      if (containing) *containing = {hero + dLo, hero + dLo + width};
      return 0.0f;
    }
    const float dHi = wrapDegrees(a.hi - hero);
    const float d = std::fabs(dLo) < std::fabs(dHi) ? dLo : dHi;
    if (std::fabs(d) < std::fabs(best)) best = d;
  }
  return best == std::numeric_limits<float>::max() ? 0.0f : best;
}

}  // namespace

PilotAim aimThroughNextRing(Scene& scene, float heroDeg, float heroRadius, float orbit) {
  PilotAim aim;
  const auto bands = upcomingBands(scene, heroRadius, orbit);
  if (bands.empty()) return aim;
  aim.hasTarget = true;
  Arc current{};
  const float first = turnInto(bands[0].arcs, heroDeg, &current);
  if (first != 0.0f) {
    aim.targetDegrees = heroDeg + first;
    return aim;
  }
  aim.inside = true;
  aim.targetDegrees = heroDeg;
  if (bands.size() < 2) return aim;
  // Inside this opening: drift towards the next one, without leaving this one.
  const float next = turnInto(bands[1].arcs, heroDeg);
  if (next == 0.0f) return aim;
  const float step = next > 0.0f ? kStepDegrees : -kStepDegrees;
  const float after = heroDeg + step;
  if (after >= current.lo + 1.0f && after <= current.hi - 1.0f) {
    aim.inside = false;
    aim.targetDegrees = heroDeg + next;
  }
  return aim;
}

namespace {

// The direction that takes a hero body through the next ring's opening, 0 to hold still.
int wantedTurn(Scene& scene, const GameObject& body) {
  const float orbit = body.worldPosition().length();
  const float radius = kHeroRadius * body.worldMatrix().uniformScale();
  const float heroDeg = degreesOf(body.worldPosition());
  const PilotAim aim = aimThroughNextRing(scene, heroDeg, radius, orbit);
  if (!aim.hasTarget || aim.inside) return 0;
  const float d = wrapDegrees(aim.targetDegrees - heroDeg);
  if (std::fabs(d) <= 0.5f) return 0;
  return d > 0.0f ? 1 : -1;
}

}  // namespace

Button* Autopilot::button(Scene& scene, int slot, std::string_view name) {
  ObjectRef& ref = buttons_[slot];
  if (!ref.get()) {
    holding_[slot] = false;
    if (GameObject* o = scene.find(name)) ref = *o;
  }
  GameObject* o = ref.get();
  Button* b = o ? o->get<Button>() : nullptr;
  // A hidden button has let go of everything, the pilot's hold too.
  if (b && !b->held()) holding_[slot] = false;
  return b;
}

void Autopilot::steer(Scene& scene, int pair, std::string_view left, std::string_view right, int wanted) {
  const int ls = pair * 2, rs = pair * 2 + 1;
  Button* l = button(scene, ls, left);
  Button* r = button(scene, rs, right);
  // While the player holds a turn button, the pilot keeps its hands off that hero.
  const bool player = (l && l->held() && !holding_[ls]) || (r && r->held() && !holding_[rs]);
  if (player) wanted = 0;
  // Let go first, so that a switch never holds both.
  if (l && wanted != 1 && holding_[ls]) {
    l->release();
    holding_[ls] = false;
  }
  if (r && wanted != -1 && holding_[rs]) {
    r->release();
    holding_[rs] = false;
  }
  if (player) return;
  if (l && wanted == 1 && !holding_[ls] && l->interactable && l->live()) {
    l->press();
    holding_[ls] = true;
  }
  if (r && wanted == -1 && !holding_[rs] && r->interactable && r->live()) {
    r->press();
    holding_[rs] = true;
  }
}

void Autopilot::tick() {
  Scene& scene = engine().activeScene();
  const auto pair = scene.findComponents<DPlayer_2>();
  for (std::size_t i = 0; i < pair.size() && i < 2; ++i) {
    DPlayer_2& hero = *pair[i];
    // A down hero is steered too, so that it comes back where the rings let it through.
    const int wanted = hero.live() ? wantedTurn(scene, hero.object()) : 0;
    if (i == 0) steer(scene, 0, "P1 Left", "P1 Right", wanted);
    else steer(scene, 1, "P2 Left", "P2 Right", wanted);
  }
  if (!pair.empty()) return;

  DPlayer* player = scene.findComponent<DPlayer>();
  const GameObject* body = player && player->live() ? player->playerr.get() : nullptr;
  steer(scene, 0, "LeftButton", "RightButton", body ? wantedTurn(scene, *body) : 0);
}

}  // namespace hx
