#pragma once
// Frame timings and memory of a run, for --stats and the F3 overlay.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace hx {

// Distribution of durations in fixed bins, so a run of any length holds the same memory.
// The bins are held in pages made on first use: a run's frames fill a few milliseconds of
// the range, and the rest never costs memory.
class TimeHistogram {
 public:
  static constexpr double kBinMs = 0.01;
  static constexpr std::size_t kBins = 20000;  // up to 200 ms; longer frames land in the last bin
  static constexpr std::size_t kPageBins = 1000;

  void add(double ms);
  void clear();
  [[nodiscard]] long long count() const noexcept { return count_; }
  // The value below which `fraction` of the samples lie (upper edge of its bin); 0 when empty.
  [[nodiscard]] double quantile(double fraction) const;
  [[nodiscard]] double max() const noexcept { return max_; }

 private:
  using Page = std::array<std::uint32_t, kPageBins>;
  std::array<std::unique_ptr<Page>, kBins / kPageBins> pages_;
  long long count_ = 0;
  double max_ = 0.0;
};

// What a frame gave the rasteriser: triangles, and the window's area shaded, in screens, by kind.
struct DrawWork {
  double triangles = 0.0;
  double opaque = 0.0;
  double blended = 0.0;
  double textured = 0.0;  // of the two above, sampled from a texture
};

class FrameStats {
 public:
  enum Part { Frame, Tick, Draw, Present, kParts };
  // The first second is warm-up (shader compiles, first textures): left out of the figures.
  static constexpr long long kWarmupFrames = 60;

  // `cpuMs` is the process's processor time when the frame ended (processCpuMs()).
  void add(double tickMs, double drawMs, double presentMs, double cpuMs, const DrawWork& work = {});
  void firstFrameShown(double msSinceStart, long long epochMs);
  [[nodiscard]] const TimeHistogram& part(Part p) const { return parts_[p]; }
  [[nodiscard]] double firstFrameMs() const noexcept { return firstFrameMs_; }
  [[nodiscard]] long long frames() const noexcept { return frames_; }
  // Processor time a frame after the warm-up, every thread of the process counted; 0 before.
  [[nodiscard]] double cpuMsPerFrame() const noexcept;
  // key=value lines, one a figure; `cpuMs` is the process's processor time now.
  [[nodiscard]] std::string report(double peakRssMb, bool vsync, const std::string& renderer, double cpuMs) const;

 private:
  std::array<TimeHistogram, kParts> parts_;
  long long frames_ = 0;
  double cpuAtWarmupMs_ = 0.0;
  double cpuAtLastMs_ = 0.0;
  DrawWork work_;  // summed over the frames after the warm-up
  double firstFrameMs_ = -1.0;
  long long firstFrameEpochMs_ = -1;
};

// Milliseconds since the process started running our code, from a steady clock.
[[nodiscard]] double msSinceStart();
[[nodiscard]] long long epochMs();
// Largest resident memory of the process so far; 0 where the system does not tell.
[[nodiscard]] double peakRssMb();
[[nodiscard]] double currentRssMb();
// User and system time of the whole process so far, every thread; 0 where the system does not tell.
[[nodiscard]] double processCpuMs();

}  // namespace hx
