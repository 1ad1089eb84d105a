/*
 * Watches the run score and, for each tick in which it has risen, starts a 0.22 second pop. During
 * the pop the score label shrinks back from 1.28 to its normal scale while the sprites of the
 * smallest ring fade from near white to the colours and glow saved when the pop began.
 */
#include "run/ring_pass_flash.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "run/shrinking_ring.hpp"
#include "run/survival_score.hpp"

namespace hx {
namespace {

constexpr float kPopSeconds = 0.22f;

}  // namespace

void PassPop::tick() {
  if (const RecordPlayer* r = score.get(); r && r->record > seen_) {
    seen_ = r->record;
    // Put back the old colours first: a pass during a running pop would otherwise save whitened
    // ones as the originals.
    settleFlashes(true);
    age_ = 0.0f;
    flashInnermostRing();
  }
  if (age_ >= kPopSeconds) return;
  // Unscaled time keeps the pop's length under slow time, and the clamp makes the last step land
  // exactly on k = 0, label scale 1.
  age_ = std::min(kPopSeconds, age_ + engine().time().unscaledDeltaTime());
  const float k = 1.0f - age_ / kPopSeconds;  // 1 at the pass, 0 once settled
  if (GameObject* l = label.get()) {
    const float s = 1.0f + 0.28f * k;
    l->localScale = {s, s, 1.0f};
  }
  // On the last step this empties the list, so the loop below has nothing left to tint.
  settleFlashes(age_ >= kPopSeconds);
  for (Flash& f : flashes_) {
    if (Sprite* sp = f.sprite.get()) {
      const Color white{1.0f, 1.0f, 1.0f, f.color.a};
      // At k = 1 a red of 0.2 becomes 0.2 + 0.8 * 0.6 = 0.68; alpha is kept.
      sp->color = {f.color.r + (white.r - f.color.r) * 0.6f * k, f.color.g + (white.g - f.color.g) * 0.6f * k,
                   f.color.b + (white.b - f.color.b) * 0.6f * k, f.color.a};
      sp->glow = f.glow + 0.08f * k;
    }
  }
}

// The ring just passed is the smallest one still around.
void PassPop::flashInnermostRing() {
  Hexagon* inner = nullptr;
  for (Hexagon* h : engine().activeScene().findComponents<Hexagon>())
    if (!inner || h->object().localScale.x < inner->object().localScale.x) inner = h;
  if (!inner) return;
  std::vector<GameObject*> todo{&inner->object()};
  while (!todo.empty()) {
    GameObject* o = todo.back();
    todo.pop_back();
    if (auto* sp = o->get<Sprite>()) flashes_.push_back({*sp, sp->color, sp->glow});
    for (GameObject* c : o->children()) todo.push_back(c);
  }
}

void PassPop::settleFlashes(bool done) {
  if (!done) return;
  for (Flash& f : flashes_) {
    if (Sprite* sp = f.sprite.get()) {
      sp->color = f.color;
      sp->glow = f.glow;
    }
  }
  flashes_.clear();
}

}  // namespace hx
