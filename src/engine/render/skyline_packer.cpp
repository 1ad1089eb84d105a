#include "engine/render/skyline_packer.hpp"

#include <algorithm>
#include <iterator>

namespace hx {

std::optional<PackedRect> SkylinePacker::place(int w, int h) {
  if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
  // The place whose top edge ends lowest, leftmost among equals: the outline stays flat.
  std::size_t best = skyline_.size();
  int bestY = 0, bestBottom = height_ + 1;
  for (std::size_t i = 0; i < skyline_.size() && skyline_[i].x + w <= width_; ++i) {
    int y = 0;
    for (std::size_t j = i; j < skyline_.size() && skyline_[j].x < skyline_[i].x + w; ++j) y = std::max(y, skyline_[j].y);
    if (y + h <= height_ && y + h < bestBottom) {
      best = i;
      bestY = y;
      bestBottom = y + h;
    }
  }
  if (best == skyline_.size()) return std::nullopt;
  const int x = skyline_[best].x, right = x + w;
  // The new run covers the runs under it; one that reaches past its right edge keeps the rest.
  auto it = skyline_.begin() + static_cast<std::ptrdiff_t>(best);
  while (it != skyline_.end() && it->x + it->w <= right) it = skyline_.erase(it);
  if (it != skyline_.end() && it->x < right) {
    it->w -= right - it->x;
    it->x = right;
  }
  it = skyline_.insert(it, Run{x, bestBottom, w});
  // Neighbours at one height are one run.
  if (auto next = std::next(it); next != skyline_.end() && next->y == it->y) {
    it->w += next->w;
    skyline_.erase(next);
  }
  if (it != skyline_.begin())
    if (auto prev = std::prev(it); prev->y == it->y) {
      prev->w += it->w;
      skyline_.erase(it);
    }
  return PackedRect{x, bestY, w, h};
}

}  // namespace hx
