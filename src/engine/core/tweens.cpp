/*
 * Runs float tweens, each a boxed entry with its definition, its tweeny curve and its elapsed
 * time. start applies the first value and adds an entry, and advance moves the entries on.
 * Stopping, dropping and handing over only mark entries, and sweep erases them. While advancing_
 * is set, sweep erases nothing, so a callback can stop tweens without shifting the entries under
 * the loop.
 */
#include "engine/core/tweens.hpp"

#include <tweeny/tweeny.h>

#include <algorithm>
#include <utility>

namespace hx {

struct Tweens::Entry {
  TweenId id;
  ObjectId owner;
  Def def;
  tweeny::tween<float> curve;
  float elapsed = 0.0f;
  bool dropped = false;
};

namespace {

tweeny::tween<float> curveFor(const Tweens::Def& s) {
  // The length of 1000 is not a time: advance seeks by fraction, so 0.5 s into a 2 s tween seeks
  // 0.25.
  auto t = tweeny::from(s.from).to(s.to).during(1000);
  if (s.ease == Ease::InBack) t.via(tweeny::easing::backIn);
  return t;
}

}  // namespace

// Only the address is kept, so the counter must outlive this list.
Tweens::Tweens(TweenId& ids) noexcept : ids_(&ids) {}
Tweens::~Tweens() = default;

TweenId Tweens::start(ObjectId owner, Def def) {
  const TweenId id = (*ids_)++;
  // Runs before the entry is stored, so running() is still false for this id during the call.
  if (def.apply) def.apply(def.from);
  auto curve = curveFor(def);
  entries_.push_back(std::make_unique<Entry>(Entry{id, owner, std::move(def), std::move(curve)}));
  return id;
}

void Tweens::advance(float seconds, const std::function<bool(ObjectId)>& alive) {
  // With no game time passing nothing moves, not even a tween of zero length.
  if (seconds <= 0.0f || entries_.empty()) return;
  // Callbacks may start or stop tweens: only the ones there before this call move now.
  const std::size_t count = entries_.size();
  advancing_ = true;
  // The done calls wait until the loop and sweep are over, and each owner is checked again because
  // an earlier done may have destroyed it.
  std::vector<std::pair<ObjectId, std::function<void()>>> finished;
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.dropped) continue;
    // An earlier callback or this frame's ticks may have destroyed the owner.
    if (!alive(e.owner)) {
      e.dropped = true;
      continue;
    }
    e.elapsed += seconds;
    // A length of zero or less ends on the first advance, which also keeps the division below from
    // seeing it.
    const bool end = e.def.seconds <= 0.0f || e.elapsed >= e.def.seconds;
    // The curve's end can miss `to` by a rounding step; the last value is exact.
    const float value = end ? e.def.to : e.curve.seek(e.elapsed / e.def.seconds, true);
    if (e.def.apply) e.def.apply(value);
    // If apply stopped its own tween, done is not called.
    if (end && !e.dropped) {
      e.dropped = true;
      if (e.def.done) finished.emplace_back(e.owner, std::move(e.def.done));
    }
  }
  advancing_ = false;
  sweep();
  for (auto& [owner, fn] : finished)
    if (alive(owner)) fn();
}

void Tweens::moveOwners(const std::vector<ObjectId>& owners, Tweens& target) {
  if (&target == this || owners.empty()) return;
  for (auto& e : entries_) {
    if (e->dropped || std::find(owners.begin(), owners.end(), e->owner) == owners.end()) continue;
    target.entries_.push_back(std::make_unique<Entry>(std::move(*e)));
    // Marked only after the move, or the target's entry would arrive already dropped.
    e->dropped = true;
  }
  sweep();
}

void Tweens::sweep() noexcept {
  if (!advancing_) std::erase_if(entries_, [](const auto& e) { return e->dropped; });
}

void Tweens::stop(TweenId id) noexcept {
  for (auto& e : entries_)
    if (e->id == id) e->dropped = true;
  sweep();
}

void Tweens::dropOwner(ObjectId owner) noexcept {
  for (auto& e : entries_)
    if (e->owner == owner) e->dropped = true;
  sweep();
}

void Tweens::clear() noexcept {
  for (auto& e : entries_) e->dropped = true;
  sweep();
}

bool Tweens::running(TweenId id) const noexcept {
  return std::any_of(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id && !e->dropped; });
}

std::size_t Tweens::size() const noexcept {
  // Counts rather than taking the list's size, since dropped entries may still be there during an
  // advance.
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dropped; }));
}

}  // namespace hx
