#pragma once
// The F3 overlay: frame times of the last second and memory, over the game.
#include <array>
#include <string>
#include <vector>

#include "app/frame_stats.hpp"

namespace hx {

class Painter;

class StatsOverlay {
 public:
  void toggle() noexcept { shown_ = !shown_; }
  [[nodiscard]] bool shown() const noexcept { return shown_; }
  void add(double tickMs, double drawMs, double presentMs, const DrawWork& work = {});
  void draw(Painter& painter, const FrameStats& run);

 private:
  static constexpr std::size_t kWindow = 120;
  struct Sample {
    double tick = 0.0, draw = 0.0, present = 0.0;
    DrawWork work;
  };
  void refresh(const FrameStats& run);

  bool shown_ = false;
  std::array<Sample, kWindow> samples_{};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  int sinceRefresh_ = 1 << 20;
  // The lines change twice a second, not every frame, so they stay readable and cheap.
  // A line is its cells: a name, then figures in columns.
  std::vector<std::vector<std::string>> lines_;
};

}  // namespace hx
