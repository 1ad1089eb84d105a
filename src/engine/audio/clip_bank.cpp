#include "engine/audio/clip_bank.hpp"

#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hx {
namespace {

// Making a clip runs through buffers of doubles many times its size. On a helper thread they are
// freed into that thread's own heap, which keeps the pages; hand them back once the clips are made.
void giveBackScratch() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

void ClipBank::add(ClipId id, Maker make) {
  if (!slots_.contains(id.value)) order_.push_back(id.value);
  slots_[id.value] = Slot{std::move(make), nullptr, false, {}, {}};
}

std::shared_ptr<const Clip> ClipBank::get(ClipId id) const {
  const auto it = slots_.find(id.value);
  if (it == slots_.end()) return nullptr;
  Slot& slot = it->second;
  if (!slot.clip && !slot.keepWhileUsed && slot.making.valid()) slot.clip = slot.making.get();
  if (!slot.clip && slot.make) slot.clip = std::make_shared<const Clip>(slot.make());
  return slot.clip;
}

void ClipBank::makeAllSoon() {
  if (maker_.valid()) return;
  struct Job {
    Maker make;
    std::promise<std::shared_ptr<const Clip>> made;
  };
  std::vector<Job> jobs;
  for (const int id : order_) {
    Slot& slot = slots_.at(id);
    if (slot.keepWhileUsed || slot.clip || slot.making.valid() || !slot.make) continue;
    jobs.push_back({slot.make, {}});
    slot.making = jobs.back().made.get_future();
  }
  // The makers are pure functions of their recipes, so they can run on a thread of their own.
  maker_ = std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
    for (Job& job : jobs) job.made.set_value(std::make_shared<const Clip>(job.make()));
    giveBackScratch();
  });
}

void ClipBank::addLong(ClipId id, Maker make) {
  Slot slot{std::move(make), nullptr, true, {}, {}};
  slots_[id.value] = std::move(slot);
}

std::shared_ptr<const Clip> ClipBank::getSoon(ClipId id) const {
  const auto it = slots_.find(id.value);
  if (it == slots_.end()) return nullptr;
  Slot& slot = it->second;
  if (!slot.keepWhileUsed) return get(id);
  if (auto clip = slot.used.lock()) return clip;
  if (slot.making.valid()) {
    if (slot.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    auto clip = slot.making.get();
    slot.used = clip;
    return clip;
  }
  if (!slot.make) return nullptr;
  if (!background_) {
    auto clip = std::make_shared<const Clip>(slot.make());
    slot.used = clip;
    return clip;
  }
  // The maker is a pure function of its recipe, so it can run on its own thread.
  slot.making = std::async(std::launch::async, [make = slot.make] {
    auto clip = std::make_shared<const Clip>(make());
    giveBackScratch();
    return clip;
  });
  return nullptr;
}

}  // namespace hx
