#include "engine/core/tweens.hpp"

#include <tweeny/tweeny.h>

#include <algorithm>
#include <utility>

namespace hx {

struct Tweens::Entry {
  TweenId id;
  ObjectId owner;
  Spec spec;
  tweeny::tween<float> curve;
  float elapsed = 0.0f;
  bool dropped = false;
};

namespace {

tweeny::tween<float> curveFor(const Tweens::Spec& s) {
  auto t = tweeny::from(s.from).to(s.to).during(1000);
  if (s.ease == Ease::InBack) t.via(tweeny::easing::backIn);
  return t;
}

}  // namespace

Tweens::Tweens(TweenId& ids) noexcept : ids_(&ids) {}
Tweens::~Tweens() = default;

TweenId Tweens::start(ObjectId owner, Spec spec) {
  const TweenId id = (*ids_)++;
  if (spec.apply) spec.apply(spec.from);
  auto curve = curveFor(spec);
  entries_.push_back(std::make_unique<Entry>(Entry{id, owner, std::move(spec), std::move(curve)}));
  return id;
}

void Tweens::advance(float seconds, const std::function<bool(ObjectId)>& alive) {
  if (seconds <= 0.0f || entries_.empty()) return;
  // Callbacks may start or stop tweens: only the ones there before this call move now.
  const std::size_t count = entries_.size();
  advancing_ = true;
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
    const bool end = e.spec.seconds <= 0.0f || e.elapsed >= e.spec.seconds;
    // The curve's end can miss `to` by a rounding step; the last value is exact.
    const float value = end ? e.spec.to : e.curve.seek(e.elapsed / e.spec.seconds, true);
    if (e.spec.apply) e.spec.apply(value);
    if (end && !e.dropped) {
      e.dropped = true;
      if (e.spec.done) finished.emplace_back(e.owner, std::move(e.spec.done));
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
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dropped; }));
}

}  // namespace hx
