/*
 * Keeps the timings of recent frames in a ring and draws a table of them over the game. Each add
 * stores one frame, whether or not the overlay is shown, so figures are ready when it is switched
 * on. Drawing reuses the finished text lines and rebuilds them through refresh only after enough
 * new frames.
 */
#include "app/stats_overlay.hpp"

#include <algorithm>
#include <cstdio>

#include "app/frame_stats.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"

namespace hx {
namespace {

constexpr float kLine = 34.0f;
constexpr float kText = 26.0f;

struct Figures {
  double median = 0.0, p95 = 0.0, max = 0.0;
};

// Takes a copy because it sorts. With 120 values the median is index 60, p95 index 114 and max
// index 119; no values give zeros.
Figures figures(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)], v.back()};
}

}  // namespace

void StatsOverlay::add(double tickMs, double drawMs, double presentMs, const DrawWork& work) {
  samples_[next_] = {tickMs, drawMs, presentMs, work};
  // After slot 119 comes slot 0, overwriting the oldest frame. Order within the ring does not
  // matter, since refresh only sorts and averages.
  next_ = (next_ + 1) % kWindow;
  filled_ = std::min(kWindow, filled_ + 1);
  ++sinceRefresh_;
}

void StatsOverlay::refresh(const FrameStats& run) {
  sinceRefresh_ = 0;
  std::vector<double> frame, tick, draw, present;
  for (std::size_t i = 0; i < filled_; ++i) {
    const Sample& s = samples_[i];
    // Summed per frame before sorting, so the frame row's p95 and max need not equal the sums of
    // the rows below it.
    frame.push_back(s.tick + s.draw + s.present);
    tick.push_back(s.tick);
    draw.push_back(s.draw);
    present.push_back(s.present);
  }
  char buf[96];
  lines_.clear();
  auto num = [&](double v) {
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return std::string(buf);
  };
  auto row = [&](const char* name, const Figures& f) {
    lines_.push_back({name, num(f.median), num(f.p95), num(f.max)});
  };
  lines_.push_back({"ms", "median", "p95", "max"});
  row("frame", figures(frame));
  row("tick", figures(tick));
  row("draw", figures(draw));
  row("present", figures(present));
  // The rasteriser's work, a frame on average: area shaded in screens of the window.
  DrawWork mean;
  for (std::size_t i = 0; i < filled_; ++i) {
    const DrawWork& w = samples_[i].work;
    mean.triangles += w.triangles;
    mean.opaque += w.opaque;
    mean.blended += w.blended;
    mean.textured += w.textured;
  }
  // At least 1, so a refresh before any frame was added does not divide by zero.
  const double n = std::max<double>(1.0, static_cast<double>(filled_));
  lines_.push_back({"screens", "opaque", "blend", "texture"});
  lines_.push_back({"", num(mean.opaque / n), num(mean.blended / n), num(mean.textured / n)});
  std::snprintf(buf, sizeof buf, "triangles %.0f", mean.triangles / n);
  lines_.push_back({buf});
  std::snprintf(buf, sizeof buf, "first frame %.0f ms", run.firstFrameMs());
  lines_.push_back({buf});
  // The peak is raised to the current reading where it comes back smaller.
  std::snprintf(buf, sizeof buf, "memory %.0f MB, peak %.0f MB", currentRssMb(), std::max(currentRssMb(), peakRssMb()));
  lines_.push_back({buf});
}

void StatsOverlay::draw(Painter& p, const FrameStats& run) {
  if (!shown_) return;
  // Thirty frames are half a second at 60 a second; the counter's large starting value makes the
  // first draw refresh.
  if (sinceRefresh_ >= 30 || lines_.empty()) refresh(run);
  const float left = -kCanvasWidth * 0.5f + 16.0f;
  const float top = kCanvasHeight * 0.5f - 16.0f;
  const float height = kLine * static_cast<float>(lines_.size()) + 16.0f;
  // Given as centre and half size: 560 wide, and 356 high for the ten lines.
  p.fillRoundRect({left + 280.0f, top - height * 0.5f}, {280.0f, height * 0.5f}, 10.0f, Color{0.0f, 0.0f, 0.0f, 0.7f});
  const Color ink{0.7f, 1.0f, 0.75f, 1.0f};
  // The first column is a left edge, the others are right edges, so figures line up at their last
  // digit. The loop's k < 4 keeps to this table.
  constexpr float kColumns[] = {0.0f, 270.0f, 400.0f, 530.0f};
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const float y = top - 8.0f - kLine * (static_cast<float>(i) + 0.5f);
    for (std::size_t k = 0; k < lines_[i].size() && k < 4; ++k)
      p.text(lines_[i][k], {left + 14.0f + kColumns[k], y}, kText, ink, k == 0 ? Align::Left : Align::Right, false);
  }
  p.flush();
}

}  // namespace hx
