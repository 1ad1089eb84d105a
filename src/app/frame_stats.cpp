/*
 * Collects frame durations in fixed-width bins and turns them into a key=value report, with
 * helpers that read clocks, memory and processor time. FrameStats::add is meant to be called once
 * a frame: the warm-up frames only move the processor-time baseline, later ones feed the
 * histograms and work totals. The report takes its percentiles from the histograms and divides the
 * totals by the measured frames.
 */
#include "app/frame_stats.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace hx {
namespace {

// Taken while the program's statics start, before main: as near the launch as our code gets.
const auto kStart = std::chrono::steady_clock::now();

}  // namespace

void TimeHistogram::add(double ms) {
  // Bad values count as 0 rather than being dropped, so count_ matches the number of calls.
  if (!std::isfinite(ms) || ms < 0.0) ms = 0.0;
  // 12.345 ms falls in bin 1234, slot 234 of page 1; 250 ms is capped to bin 19999.
  const auto bin = std::min(kBins - 1, static_cast<std::size_t>(ms / kBinMs));
  auto& page = pages_[bin / kPageBins];
  if (!page) page = std::make_unique<Page>();  // value-initialised: all zero
  ++(*page)[bin % kPageBins];
  ++count_;
  max_ = std::max(max_, ms);
}

void TimeHistogram::clear() {
  for (auto& page : pages_) page.reset();
  count_ = 0;
  max_ = 0.0;
}

// Walks the bins until the running count passes the rank: with 200 samples, 0.5 gives rank 100, so
// it stops at the 101st. An upper edge can exceed every sample, so max_ caps it: a lone 5.003 ms
// has edge 5.01 but returns 5.003.
double TimeHistogram::quantile(double fraction) const {
  if (count_ == 0) return 0.0;
  // Same rank as sorted[n * fraction] of the raw samples.
  const auto rank = std::min(count_ - 1, static_cast<long long>(static_cast<double>(count_) * fraction));
  long long seen = 0;
  for (std::size_t i = 0; i < kBins; ++i) {
    const auto& page = pages_[i / kPageBins];
    if (!page) {
      // The loop's own ++i takes the last step, from 999 to 1000 for page 0.
      i += kPageBins - 1;  // an empty page: on to the next
      continue;
    }
    seen += (*page)[i % kPageBins];
    // The last bin holds everything longer: only the max says how long.
    if (seen > rank) return i + 1 == kBins ? max_ : std::min(max_, static_cast<double>(i + 1) * kBinMs);
  }
  return max_;
}

void FrameStats::add(double tickMs, double drawMs, double presentMs, double cpuMs, const DrawWork& work) {
  cpuAtLastMs_ = cpuMs;
  if (++frames_ <= kWarmupFrames) {
    // Overwritten until frame 60, whose end is the baseline for cpuMsPerFrame.
    cpuAtWarmupMs_ = cpuMs;
    return;
  }
  work_.triangles += work.triangles;
  work_.opaque += work.opaque;
  work_.blended += work.blended;
  work_.textured += work.textured;
  parts_[Frame].add(tickMs + drawMs + presentMs);
  parts_[Tick].add(tickMs);
  parts_[Draw].add(drawMs);
  parts_[Present].add(presentMs);
}

void FrameStats::firstFrameShown(double ms, long long epoch) {
  // Only the first call counts; a negative time means none yet.
  if (firstFrameMs_ >= 0.0) return;
  firstFrameMs_ = ms;
  firstFrameEpochMs_ = epoch;
}

double FrameStats::cpuMsPerFrame() const noexcept {
  // With 160 frames, 100 are measured; going from 500 to 900 ms of processor time gives 4 ms a
  // frame.
  const long long measured = frames_ - kWarmupFrames;
  return measured > 0 ? (cpuAtLastMs_ - cpuAtWarmupMs_) / static_cast<double>(measured) : 0.0;
}

std::string FrameStats::report(double rssMb, bool vsync, const std::string& renderer, double cpuMs) const {
  std::string out;
  char line[128];
  auto put = [&](const char* key, double v) {
    std::snprintf(line, sizeof line, "%s=%.3f\n", key, v);
    out += line;
  };
  std::snprintf(line, sizeof line, "renderer=%s\nvsync=%d\nframes=%lld\nmeasured_frames=%lld\n", renderer.c_str(),
                vsync ? 1 : 0, frames_, parts_[Frame].count());
  out += line;
  put("first_frame_ms", firstFrameMs_);
  std::snprintf(line, sizeof line, "first_frame_epoch_ms=%lld\n", firstFrameEpochMs_);
  out += line;
  // Must keep the order of enum Part, which indexes parts_.
  static constexpr const char* kNames[kParts] = {"frame", "tick", "draw", "present"};
  for (int p = 0; p < kParts; ++p) {
    const TimeHistogram& h = parts_[static_cast<std::size_t>(p)];
    const std::string name = kNames[p];
    put((name + "_median_ms").c_str(), h.quantile(0.5));
    put((name + "_p95_ms").c_str(), h.quantile(0.95));
    put((name + "_max_ms").c_str(), h.max());
  }
  put("peak_rss_mb", rssMb);
  put("cpu_ms_per_frame", cpuMsPerFrame());
  put("cpu_ms_total", cpuMs);
  // The rasteriser's work a frame: triangles, and screens of area by how each pixel is shaded.
  const double n = std::max<double>(1.0, static_cast<double>(parts_[Frame].count()));
  // A run that ends in the warm-up has zero totals and a divisor of 1, so these print 0.
  put("draw_triangles", work_.triangles / n);
  put("draw_opaque_screens", work_.opaque / n);
  put("draw_blended_screens", work_.blended / n);
  put("draw_textured_screens", work_.textured / n);
  return out;
}

double msSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStart).count();
}

// Wall-clock time can jump when the clock is set; msSinceStart suits durations.
long long epochMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double peakRssMb() {
#if defined(__linux__)
  rusage u{};
  // Linux gives ru_maxrss in KiB.
  if (getrusage(RUSAGE_SELF, &u) == 0) return static_cast<double>(u.ru_maxrss) / 1024.0;
#endif
  return 0.0;
}

double currentRssMb() {
#if defined(__linux__)
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    long pages = 0, resident = 0;
    // Both fields count pages: 25600 resident pages of 4096 bytes give 100.
    const int got = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    if (got == 2) return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
  }
#endif
  return 0.0;
}

double processCpuMs() {
#if defined(__linux__)
  rusage u{};
  if (getrusage(RUSAGE_SELF, &u) == 0) {
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; };
    return ms(u.ru_utime) + ms(u.ru_stime);
  }
#endif
  return 0.0;
}

}  // namespace hx
