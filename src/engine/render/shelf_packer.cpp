#include "engine/render/shelf_packer.hpp"

namespace hx {

std::optional<PackedRect> ShelfPacker::place(int w, int h) {
  if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
  // Shelf heights round up to 8 pixels, so sizes a little apart share one and little height is lost.
  const int shelfH = (h + 7) / 8 * 8;
  // The lowest shelf with room that wastes at most a fifth of its height.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.h >= shelfH && s.h * 4 <= shelfH * 5 && s.used + w <= width_ && (!best || s.h < best->h)) best = &s;
  if (best) {
    const PackedRect r{best->used, best->y, w, h};
    best->used += w;
    return r;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().h;
  const int usedH = top + shelfH <= height_ ? shelfH : h;
  if (top + usedH > height_) return std::nullopt;
  shelves_.push_back({top, usedH, w});
  return PackedRect{0, top, w, h};
}

}  // namespace hx
