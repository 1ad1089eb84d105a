/*
 * Reads a run through references to components of its scene. attach comes first: it clears the
 * probe and looks the pieces up, and sample then reads score and end from them, holding the last
 * score and a won bonus between calls. digest needs no attached probe, as it walks the scene's
 * colliders afresh each time.
 */
#include "replay/run_probe.hpp"

#include <array>
#include "replay/bits.hpp"

#include "core/keys.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "levels/level_scores.hpp"
#include "run/hero_controller.hpp"
#include "run/survival_score.hpp"
#include "twoplayer/pair_score.hpp"
#include "twoplayer/respawn.hpp"

namespace hx::replay {

// The array is static because the span only points at it and must stay valid after the return.
std::span<const std::string_view> runKeys() noexcept {
  static constexpr std::array<std::string_view, 24> kKeys{
      keys::msl,      keys::msr,         keys::nrhero,  keys::litl,        keys::def,        keys::tim,
      keys::litlhero, keys::defhero,     keys::timhero, keys::MaxArmor,    keys::MaxTimeLittle, keys::MaxTime,
      keys::lTotal,   keys::dTotal,      keys::tTotal,  keys::baf,         keys::gs,         keys::ArmorNumber,
      keys::LittleNumber, keys::TimeNumber, keys::crystal, keys::energy, keys::Record,       keys::Record2P};
  return kKeys;
}

bool RunProbe::attach(Scene& scene) {
  *this = RunProbe{};
  if (auto* p = scene.findComponent<DPlayer>()) hero_ = *p;
  if (auto* p = scene.findComponent<RespawnPlayer>()) pair_ = *p;
  if (auto* p = scene.findComponent<RecordPlayer>()) survival_ = *p;
  if (auto* p = scene.findComponent<RecordLevel>()) stage_ = *p;
  if (auto* p = scene.findComponent<BonusRecord>()) bonus_ = *p;
  if (auto* p = scene.findComponent<Record2PlayerManager>()) twoPlayers_ = *p;
  // A hero or a pair makes the scene a run; a score component alone does not.
  return hero_.get() || pair_.get();
}

RunOutcome RunProbe::sample() {
  RunOutcome out;
  if (const auto* a = survival_.get()) {
    score_ = static_cast<std::int32_t>(a->record);
  } else if (const auto* b = stage_.get()) {
    score_ = b->record;
  } else if (const auto* c = bonus_.get()) {
    score_ = static_cast<std::int32_t>(c->record);
    // Once seen, the win is held, so the run stays ended even if the component later goes away or
    // its number changes.
    bonusWon_ = bonusWon_ || c->numberOK == 1;
  } else if (const auto* d = twoPlayers_.get()) {
    score_ = d->record;
  }
  out.score = score_;
  if (const auto* pair = pair_.get()) {
    out.ended = pair->NumberDead >= 2;
  } else {
    // As the controller sees it: out of play once its body is gone or no longer collides.
    const DPlayer* hero = hero_.get();
    const GameObject* body = hero ? hero->playerr.get() : nullptr;
    const auto* collider = body ? body->get<Collider>() : nullptr;
    // A body without a collider counts as in play. The null test on body comes first because the
    // later tests use it, and a body implies a hero.
    const bool inPlay = body && !body->destroyed() && hero->live() && (!collider || collider->enabled());
    out.ended = bonusWon_ || !inPlay;
  }
  return out;
}

std::uint32_t RunProbe::digest(Scene& scene, std::int32_t score) {
  // FNV-1a over the bits of what collides: any change of input that matters moves one of them.
  std::uint32_t h = 2166136261u;
  // Feeds the low byte first by shifting, so the result does not depend on the machine's byte
  // order: 0x01020304 goes in as 04, 03, 02, 01.
  auto mix = [&h](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 16777619u;
    }
  };
  mix(static_cast<std::uint32_t>(score));
  mix(bitsAs<std::uint32_t>(scene.engine().time().timeScale()));
  // The hash depends on the order of the colliders as well as their values. Inactive objects are
  // left out entirely, while a disabled collider on an active object still counts, with its flag
  // mixed in.
  for (Collider* c : scene.findComponents<Collider>()) {
    if (!c->object().activeInHierarchy()) continue;
    const GameObject& o = c->object();
    const Affine m = o.worldMatrix();
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) mix(bitsAs<std::uint32_t>(v));
    mix(static_cast<std::uint32_t>(c->enabled()));
  }
  return h;
}

}  // namespace hx::replay
