// A survival run at its busiest: every stage open, one ring a second, the pilot steering.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/autopilot.hpp"
#include "engine/contacts/collider.hpp"
#include "run/hexagon.hpp"
#include "run/spawner.hpp"
#include "scenes/survival_scene.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

void warmBusyRun(test::TestEngine& t) {
  t.engine->persistentScene().create("Autopilot").add<Autopilot>();
  t.open(buildSurvivalScene, "Survival");
  if (auto* sp = t->activeScene().findComponent<Spawner>()) sp->timeStage = 80.0f;
  // The hero still touches everything, but the controller no longer hears walls, so the run never ends.
  if (GameObject* body = t->activeScene().find("HeroBody"))
    if (auto* c = body->get<Collider>()) c->relay = ObjectRef{};
  t.seconds(8.0);
}

void BM_SurvivalFrame(benchmark::State& state) {
  test::TestEngine t;
  warmBusyRun(t);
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
    warmBusyRun(t);
    for (int f = 0; f < 60 * 600; ++f) t->frame(1.0f / 60.0f);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_TenMinuteRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx
