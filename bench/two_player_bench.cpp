// The two-player run at its busiest (every stage open, the pilot steering both heroes, heroes
// that never stay down): its simulation step, and its software-drawn frame beside the survival
// run's in the same process.
#include <benchmark/benchmark.h>

#include "software_canvas.hpp"

#include <SDL.h>

#include <algorithm>

#include "app/app.hpp"
#include "busy_run.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/scene_renderer.hpp"
#include "run/shrinking_ring.hpp"
#include "scenes/twoplayer/two_player_scene.hpp"
#include "twoplayer/hero_controller.hpp"
#include "twoplayer/respawn.hpp"

namespace hx {
namespace {

// Brings a hero back the tick it goes down, so the run keeps both heroes in play for good.
class Undying : public Component {
 public:
  void tick() override {
    auto* respawn = scene().findComponent<RespawnPlayer>();
    for (DPlayer_2* hero : scene().findComponents<DPlayer_2>())
      if (hero->down()) reviveHero(hero->object(), 255.0f, 255.0f, 255.0f);
    if (!respawn) return;
    // Both down in one step may already have ended the run this frame: undo that as well.
    if (respawn->NumberDead == 2) {
      respawn->spawner.setActive(true);
      respawn->gameOverPanel.setActive(false);
      respawn->buttonPause.setActive(true);
    }
    respawn->NumberDead = 0;
  }
};

void warmBusyTwoPlayerRun(test::TestEngine& t) {
  t.engine->persistentScene().create("Autopilot").add<Autopilot>();
  t.open(buildTwoPlayerScene, "TwoPlayers");
  if (auto* sp = t->activeScene().findComponent<Spawner>()) sp->timeStage = 80.0f;
  t->activeScene().create("Undying").add<Undying>();
  t.seconds(8.0);
}

void BM_TwoPlayerTick(benchmark::State& state) {
  test::TestEngine t;
  warmBusyTwoPlayerRun(t);
  std::size_t rings = 0, most = 0;
  for (auto _ : state) {
    t->frame(1.0f / 60.0f);
    const std::size_t now = t->activeScene().findComponents<Hexagon>().size();
    rings += now;
    most = std::max(most, now);
  }
  state.counters["rings"] = static_cast<double>(rings) / static_cast<double>(state.iterations());
  state.counters["most_rings"] = static_cast<double>(most);
  state.counters["objects"] = static_cast<double>(t->activeScene().objects().size());
}
BENCHMARK(BM_TwoPlayerTick)->Unit(benchmark::kMicrosecond);

// One frame stepped and drawn by the software renderer at 1080 x 1920, as headless shots are.
void softwareFrame(benchmark::State& state, bool twoPlayers) {
  bench::SoftwareCanvas canvas;
  if (!canvas.renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  test::TestEngine t;
  if (twoPlayers)
    warmBusyTwoPlayerRun(t);
  else
    bench::warmBusyRun(t);
  Painter& painter = canvas.painter;
  for (auto _ : state) {
    t->frame(1.0f / 60.0f);
    canvas.draw(*t);
  }
  painter.flush();
  state.counters["rows"] = static_cast<double>(painter.stats().rows) / static_cast<double>(state.iterations());
}
void BM_SoftwareFrameSurvival(benchmark::State& s) { softwareFrame(s, false); }
void BM_SoftwareFrameTwoPlayers(benchmark::State& s) { softwareFrame(s, true); }
BENCHMARK(BM_SoftwareFrameSurvival)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrameTwoPlayers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx
