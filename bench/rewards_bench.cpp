// The reward screens' software frames at 1080 x 1920 beside the busy survival run's, and the
// frames of the wheel's spin and the streak window's animation beside the same screens at rest.
// Each iteration is one simulated frame and its drawing.
#include <benchmark/benchmark.h>

#include "software_canvas.hpp"

#include <SDL.h>

#include <functional>

#include "app/app.hpp"
#include "busy_run.hpp"
#include "core/keys.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/store/prefs.hpp"
#include "rewards/fortune_wheel.hpp"
#include "rewards/reward_window_tween.hpp"
#include "scenes/missions/missions_scene.hpp"
#include "scenes/rewards/rewards_scene.hpp"
#include "scenes/wheel/wheel_scene.hpp"

namespace hx {
namespace {

using Step = std::function<void(test::TestEngine&)>;

void frames(benchmark::State& state, test::TestEngine& t, const Step& before) {
  bench::SoftwareCanvas canvas;
  Painter& painter = canvas.painter;
  for (auto _ : state) {
    if (before) before(t);
    t.engine->frame(1.0f / 60.0f);
    canvas.draw(*t);
  }
  painter.flush();
  state.counters["texts"] = static_cast<double>(painter.stats().texts) / static_cast<double>(state.iterations());
}

void BM_ScreenFrame_Survival(benchmark::State& state) {
  test::TestEngine t;
  bench::warmBusyRun(t);
  frames(state, t, {});
}

void streakOpen(test::TestEngine& t) {
  t.open(buildRewardsScene, "Rewards");
  t.seconds(1.2);
}

void BM_ScreenFrame_RewardsStreakWindow(benchmark::State& state) {
  test::TestEngine t;
  streakOpen(t);
  frames(state, t, {});
}

void BM_ScreenFrame_RewardsCalendar(benchmark::State& state) {
  test::TestEngine t;
  streakOpen(t);
  t->activeScene().find("StreakWindow")->setActive(false);
  t.frames(2);
  frames(state, t, {});
}

void BM_ScreenFrame_Missions(benchmark::State& state) {
  test::TestEngine t;
  t.prefs.setInt(keys::coin, 6000);
  t.prefs.setInt("go3", 3);
  t.open(buildMissionsScene, "Missions");
  t.frames(10);
  frames(state, t, {});
}

void BM_ScreenFrame_Wheel(benchmark::State& state) {
  test::TestEngine t;
  t.open(buildWheelScene, "Wheel");
  t.frames(10);
  frames(state, t, {});
}

// The window shrinking away and growing back, over and over.
void BM_StreakWindowTween(benchmark::State& state) {
  test::TestEngine t;
  streakOpen(t);
  GameObject* window = t->activeScene().find("StreakWindow");
  auto* tween = window->get<RewardWindowTween>();
  frames(state, t, [window, tween](test::TestEngine&) {
    if (tween->animating()) return;
    if (window->activeSelf())
      tween->Close();
    else
      window->setActive(true);
  });
}

// The wheel turning without pause: a new spin starts as soon as one rests.
void BM_WheelSpinning(benchmark::State& state) {
  test::TestEngine t;
  t.open(buildWheelScene, "Wheel");
  t.frames(10);
  auto* wheel = t->activeScene().findComponent<ruletkafortun>();
  frames(state, t, [wheel](test::TestEngine& e) {
    if (wheel->spinning()) return;
    e.prefs.setInt(keys::spin, 5);
    e.engine->frame(1.0f / 60.0f);
    wheel->klick();
  });
}

BENCHMARK(BM_ScreenFrame_Survival)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenFrame_RewardsStreakWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenFrame_RewardsCalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenFrame_Missions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenFrame_Wheel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreakWindowTween)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelSpinning)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx
