// What recording a run costs: the recorder's work per frame, and the size of ten minutes of a
// busy survival run steered by the pilot (the recording, and its share code).
#include <benchmark/benchmark.h>

#include <optional>

#include "busy_run.hpp"
#include "engine/widgets/widgets.hpp"
#include "replay/recorder.hpp"
#include "replay/share_code.hpp"

namespace hx {
namespace {

// The recorder's hooks for one frame, as the engine calls them, with a turn every eighth frame
// (the pilot turns about that often in a busy run).
void BM_RecordingPerFrame(benchmark::State& state) {
  test::TestEngine t;
  replay::Recorder recorder(*t, [](replay::Recording&&) {});
  bench::warmBusyRun(t);
  Button* left = t->activeScene().find("LeftButton")->get<Button>();
  Engine& e = *t;
  std::uint32_t frame = 0;
  for (auto _ : state) {
    e.onPhase(FramePhase::Input);
    if (++frame % 8 == 0) e.onButton(*left, frame % 16 == 0 ? ButtonAction::Press : ButtonAction::Release);
    e.onPhase(FramePhase::Steps);
    e.onPhase(FramePhase::Ticks);
    e.onPhase(FramePhase::SceneTicks);
    e.onPhase(FramePhase::End);
  }
  state.counters["events"] = static_cast<double>(recorder.current()->events.size());
}
BENCHMARK(BM_RecordingPerFrame);

// A whole busy frame with the recorder on, beside BM_SurvivalFrame without it.
void BM_SurvivalFrameRecorded(benchmark::State& state) {
  test::TestEngine t;
  replay::Recorder recorder(*t, [](replay::Recording&&) {});
  bench::warmBusyRun(t);
  for (auto _ : state) t->frame(1.0f / 60.0f);
}
BENCHMARK(BM_SurvivalFrameRecorded);

void BM_TenMinuteRecording(benchmark::State& state) {
  std::optional<replay::Recording> kept;
  for (auto _ : state) {
    test::TestEngine t;
    replay::Recorder recorder(*t, [&kept](replay::Recording&& r) { kept = std::move(r); });
    bench::warmBusyRun(t);
    for (int f = 0; f < 60 * 600; ++f) t->frame(1.0f / 60.0f);
    recorder.finish();
  }
  if (!kept) return;
  state.counters["frames"] = kept->frames;
  state.counters["events"] = static_cast<double>(kept->events.size());
  state.counters["recording_bytes"] = static_cast<double>(replay::encode(*kept).size());
  state.counters["code_chars"] = static_cast<double>(replay::shareCode(*kept).size());
}
BENCHMARK(BM_TenMinuteRecording)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx
