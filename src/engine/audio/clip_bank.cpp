#include "engine/audio/clip_bank.hpp"

#include <chrono>

namespace hx {

void ClipBank::add(ClipId id, Maker make) { slots_[id.value] = Slot{std::move(make), nullptr, false, {}, {}}; }

std::shared_ptr<const Clip> ClipBank::get(ClipId id) const {
  const auto it = slots_.find(id.value);
  if (it == slots_.end()) return nullptr;
  Slot& slot = it->second;
  if (!slot.clip && slot.make) slot.clip = std::make_shared<const Clip>(slot.make());
  return slot.clip;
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
  slot.making = std::async(std::launch::async, [make = slot.make] { return std::make_shared<const Clip>(make()); });
  return nullptr;
}

}  // namespace hx
