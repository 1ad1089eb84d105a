#pragma once
// Places rectangles in a fixed area, each as low as it goes on the outline of those placed
// before: a menu's letters and masks of many heights fill the atlas without whole rows lost.
#include <optional>
#include <vector>

namespace hx {

struct PackedRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class SkylinePacker {
 public:
  SkylinePacker(int width, int height) : width_(width), height_(height) { reset(); }

  // A free place for w x h, or nothing when there is none; taken until reset.
  [[nodiscard]] std::optional<PackedRect> place(int w, int h);
  void reset() { skyline_.assign(1, Run{0, 0, width_}); }
  [[nodiscard]] int width() const noexcept { return width_; }
  [[nodiscard]] int height() const noexcept { return height_; }

 private:
  // Left to right across the whole width: the first free row of each run of columns.
  struct Run {
    int x = 0, y = 0, w = 0;
  };
  int width_;
  int height_;
  std::vector<Run> skyline_;
};

}  // namespace hx
