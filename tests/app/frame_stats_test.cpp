/*
 * Checks the frame timing figures from the inside out. The histogram and FrameStats are fed
 * invented times whose results can be worked out by hand, then the options that allow a counted
 * run are parsed, and last the real binary runs and its key=value output is read back. Only that
 * last test needs HX_BIN and is skipped without it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include "app/frame_stats.hpp"
#include "app/options.hpp"
#include "store/store_test_support.hpp"
#include "support/shell.hpp"

namespace hx {
namespace {

TEST(TimeHistogram, QuantilesMatchSortedSamples) {
  TimeHistogram h;
  EXPECT_EQ(h.quantile(0.5), 0.0) << "empty";
  // 1..100 ms: the median is sample 50 (index n/2 = 50 -> 51 ms), p95 index 95 -> 96 ms.
  for (int i = 1; i <= 100; ++i) h.add(static_cast<double>(i));
  // Quantiles are read from bins, so they are allowed an error of a bin and a half; the maximum is
  // compared as an exact value.
  EXPECT_NEAR(h.quantile(0.5), 51.0, TimeHistogram::kBinMs * 1.5);
  EXPECT_NEAR(h.quantile(0.95), 96.0, TimeHistogram::kBinMs * 1.5);
  EXPECT_DOUBLE_EQ(h.max(), 100.0);
  // Beyond the last bin, and nonsense, neither crash nor hide the max.
  h.add(5000.0);
  // Neither a negative time nor a NaN may displace 5000 as the largest sample, and the top
  // quantile must report that value rather than the edge of the last bin.
  h.add(-1.0);
  h.add(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(h.max(), 5000.0);
  EXPECT_DOUBLE_EQ(h.quantile(1.0), 5000.0);
}

// The processor time passed to add() is a running total, not a cost per frame, which is why `cpu`
// carries over from the warm-up loop into the measured one.
TEST(FrameStats, WarmupIsLeftOutAndPartsAddUp) {
  FrameStats s;
  EXPECT_EQ(s.cpuMsPerFrame(), 0.0) << "no frames";
  // The warm-up costs 50 ms of processor time a frame, the frames after it 4 ms.
  double cpu = 0.0;
  for (long long i = 0; i < FrameStats::kWarmupFrames; ++i) s.add(100.0, 100.0, 100.0, cpu += 50.0, {9.0, 9.0, 9.0, 9.0});
  EXPECT_EQ(s.cpuMsPerFrame(), 0.0) << "only warm-up";
  for (int i = 0; i < 10; ++i) s.add(1.0, 2.0, 3.0, cpu += 4.0, {600.0, 1.0, 0.5, 0.25});
  EXPECT_EQ(s.part(FrameStats::Frame).count(), 10);
  // The frame time is the sum of its three parts: 1 + 2 + 3 = 6 ms. The 300 ms warm-up frames
  // would show up here if they were counted.
  EXPECT_NEAR(s.part(FrameStats::Frame).max(), 6.0, 1e-9);
  EXPECT_NEAR(s.part(FrameStats::Present).quantile(0.5), 3.0, TimeHistogram::kBinMs * 1.5);
  EXPECT_NEAR(s.cpuMsPerFrame(), 4.0, 1e-9);
  // The total includes the warm-up and what is spent after the last frame: 60 * 50 + 10 * 4 + 7 =
  // 3047 ms. The per-frame figure leaves both out: 40 / 10 = 4 ms.
  const std::string report = s.report(100.0, false, "test", cpu + 7.0);
  for (const char* line : {"cpu_ms_per_frame=4.000\n", "cpu_ms_total=3047.000\n", "draw_triangles=600.000\n",
                           "draw_opaque_screens=1.000\n", "draw_blended_screens=0.500\n",
                           "draw_textured_screens=0.250\n"})
    EXPECT_NE(report.find(line), std::string::npos) << line << " not in\n" << report;
}

TEST(Options, CountedWindowRunsAndWindowSize) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  // A window size needs both numbers, each above zero and within a limit that 99999 exceeds.
  const Case cases[] = {
      {{"--frames", "10", "--stats"}, true},
      {{"--frames", "10", "--screenshot", "a.png@5", "--window", "1080x1920"}, true},
      {{"--screenshot", "a.png@5"}, false},  // a window run without an end has no frame 5 to wait for
      {{"--list"}, false},
      {{"--window", "1080"}, false},
      {{"--window", "0x10"}, false},
      {{"--window", "10x-3"}, false},
      {{"--window", "99999x10"}, false},
  };
  for (const Case& c : cases) {
    const auto parsed = parseOptions(c.args);
    EXPECT_EQ(std::holds_alternative<AppOptions>(parsed), c.ok) << c.args.back();
  }
  const auto o = std::get<AppOptions>(parseOptions({"--window", "540x960"}));
  EXPECT_EQ(o.windowWidth, 540);
  EXPECT_EQ(o.windowHeight, 960);
}

// Splits at the first "=", so a value may contain more of them. Lines without one are skipped, and
// a repeated key keeps its last value.
std::map<std::string, std::string> keyValues(const std::string& text) {
  std::map<std::string, std::string> kv;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (const auto eq = line.find('='); eq != std::string::npos) kv[line.substr(0, eq)] = line.substr(eq + 1);
  return kv;
}

// The benchmark script reads these lines: a windowed counted run must print all of them.
TEST(Stats, WindowedRunPrintsEveryFigure) {
  const char* bin = std::getenv("HX_BIN");
  if (!bin || !*bin) GTEST_SKIP() << "HX_BIN names the hexorbit binary (ctest sets it)";
  const test::TempDir dir;
  const std::string store = (dir / "stats.db").string();
  const auto r = test::shell("SDL_RENDER_VSYNC=0 " + std::string(bin) + " --frames 80 --stats --seed 1 --store " +
                             store + " --scene Survival --window 270x480");
  ASSERT_EQ(r.code, 0) << r.out;
  const auto kv = keyValues(r.out);
  for (const char* key : {"first_frame_ms", "frame_median_ms", "frame_p95_ms", "frame_max_ms", "tick_median_ms",
                          "draw_median_ms", "present_median_ms", "peak_rss_mb", "cpu_ms_per_frame", "cpu_ms_total",
                          "draw_opaque_screens", "draw_blended_screens"}) {
    ASSERT_TRUE(kv.count(key)) << key << " missing in\n" << r.out;
    EXPECT_GT(std::stod(kv.at(key)), 0.0) << key;
  }
  // A software renderer draws rows, not triangles.
  for (const char* key : {"draw_triangles", "draw_textured_screens"}) EXPECT_TRUE(kv.count(key)) << key;
  EXPECT_EQ(kv.at("frames"), "80");
  // The 80 frames less the 60 of warm-up.
  EXPECT_EQ(kv.at("measured_frames"), "20");
  EXPECT_EQ(kv.at("vsync"), "0");
}

}  // namespace
}  // namespace hx
