#pragma once
// Places rectangles in a fixed area, row by row: items of about one height share a shelf.
#include <optional>
#include <vector>

namespace hx {

struct PackedRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class ShelfPacker {
 public:
  ShelfPacker(int width, int height) noexcept : width_(width), height_(height) {}

  // A free place for w x h, or nothing when the area is full; taken until reset.
  [[nodiscard]] std::optional<PackedRect> place(int w, int h);
  void reset() noexcept { shelves_.clear(); }
  [[nodiscard]] int width() const noexcept { return width_; }
  [[nodiscard]] int height() const noexcept { return height_; }

 private:
  struct Shelf {
    int y = 0, h = 0, used = 0;
  };
  int width_;
  int height_;
  std::vector<Shelf> shelves_;
};

}  // namespace hx
