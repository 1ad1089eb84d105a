#include "engine/audio/clip_bank.hpp"

namespace hx {

void ClipBank::add(ClipId id, Maker make) { slots_[id.value] = Slot{std::move(make), nullptr}; }

std::shared_ptr<const Clip> ClipBank::get(ClipId id) const {
  const auto it = slots_.find(id.value);
  if (it == slots_.end()) return nullptr;
  Slot& slot = it->second;
  if (!slot.clip && slot.make) slot.clip = std::make_shared<const Clip>(slot.make());
  return slot.clip;
}

}  // namespace hx
