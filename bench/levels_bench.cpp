// The level campaign: drawing the map beside the busy survival run, a stage's tick, a stage's load.
#include <benchmark/benchmark.h>

#include "software_canvas.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "app/app.hpp"
#include "app/autopilot.hpp"
#include "busy_run.hpp"
#include "core/keys.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/scene_renderer.hpp"
#include "scenes/scene_list.hpp"

namespace hx {
namespace {

// A map a player in world 3 sees: stars on the stages behind, an open and a won world entry.
void openMap(test::TestEngine& t) {
  registerScenes(*t);
  Prefs& p = t.prefs;
  p.setInt(keys::lvlnext, 12);
  for (int n = 1; n <= 12; ++n) p.setInt(keys::curentLVL(n), 1 + n % 3);
  p.setInt(keys::NumberGameLevel(2), 1);
  p.setInt(keys::NumberGameLevel(3), 1);
  p.setInt(keys::NumberLevel(3), 1);
  t->openScene(t->sceneIndex("Levels"));
  t.frames(3);
}

// Both frames in the software renderer off screen, as headless screenshots draw.
void drawFrames(benchmark::State& state, bool map) {
  test::TestEngine t;
  if (map)
    openMap(t);
  else
    bench::warmBusyRun(t);
  if (const char* hide = std::getenv("HX_HIDE"))
    for (const auto& o : t->activeScene().objects())
      if (o->name().find(hide) != std::string::npos) o->setActive(false);
  bench::SoftwareCanvas canvas;
  Painter& painter = canvas.painter;
  for (auto _ : state) canvas.draw(*t);
  painter.flush();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["batches"] = static_cast<double>(painter.stats().batches) / frames;
  state.counters["texts"] = static_cast<double>(painter.stats().texts) / frames;
}
void BM_MapFrameSoftware(benchmark::State& s) { drawFrames(s, true); }
void BM_SurvivalFrameSoftware(benchmark::State& s) { drawFrames(s, false); }
BENCHMARK(BM_MapFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurvivalFrameSoftware)->Unit(benchmark::kMillisecond);

// One frame of the last boss stage, every ring group open, the pilot steering and the walls
// harmless, so the stage goes on.
void BM_StageTick(benchmark::State& state) {
  test::TestEngine t;
  registerScenes(*t);
  t->persistentScene().create("Autopilot").add<Autopilot>();
  t->openScene(t->sceneIndex("Level 40"));
  if (GameObject* body = t->activeScene().find("HeroBody"))
    if (auto* c = body->get<Collider>()) c->relay = ObjectRef{};
  t.seconds(8.0);
  for (auto _ : state) t->frame(1.0f / 60.0f);
  state.counters["objects"] = static_cast<double>(t->activeScene().objects().size());
}
BENCHMARK(BM_StageTick)->Unit(benchmark::kMicrosecond);

void BM_StageLoad(benchmark::State& state) {
  test::TestEngine t;
  registerScenes(*t);
  const int index = t->sceneIndex("Level 40");
  for (auto _ : state) t->openScene(index);
}
BENCHMARK(BM_StageLoad)->Unit(benchmark::kMillisecond);

void BM_MapLoad(benchmark::State& state) {
  test::TestEngine t;
  registerScenes(*t);
  const int index = t->sceneIndex("Levels");
  for (auto _ : state) t->openScene(index);
}
BENCHMARK(BM_MapLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx
