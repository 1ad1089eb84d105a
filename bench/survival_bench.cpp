// Frame cost and memory of the survival run at its busiest.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "busy_run.hpp"
#include "run/shrinking_ring.hpp"

namespace hx {
namespace {

void BM_SurvivalFrame(benchmark::State& state) {
  test::TestEngine t;
  bench::warmBusyRun(t);
  std::size_t rings = 0, frames = 0;
  for (auto _ : state) {
    t->frame(1.0f / 60.0f);
    rings += t->activeScene().findComponents<Hexagon>().size();
    ++frames;
  }
  state.counters["rings"] = static_cast<double>(rings) / static_cast<double>(frames);
  state.counters["objects"] = static_cast<double>(t->activeScene().objects().size());
}
BENCHMARK(BM_SurvivalFrame);

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// Ten minutes of a busy run at 60 frames a second; reports the peak resident memory of the process.
void BM_TenMinuteRun(benchmark::State& state) {
  for (auto _ : state) {
    test::TestEngine t;
    bench::warmBusyRun(t);
    for (int f = 0; f < 60 * 600; ++f) t->frame(1.0f / 60.0f);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_TenMinuteRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx
