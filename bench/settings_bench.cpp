// The menu at rest beside the menu while its settings panel opens and closes, in the software
// renderer that headless screenshots use; each iteration is one simulated frame and its drawing.
#include <benchmark/benchmark.h>

#include "software_canvas.hpp"

#include <SDL.h>

#include "app/app.hpp"
#include "core/keys.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/scene_list.hpp"
#include "settings/settings.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

void openMenu(test::TestEngine& t) {
  t.prefs.setInt(keys::tut, 2);
  registerScenes(*t);
  t->openScene(t->sceneIndex("Menu"));
  t.seconds(1.0);
}

enum class Panel { Closed, Open, Animating };

void run(benchmark::State& state, Panel panel) {
  const bool animate = panel == Panel::Animating;
  test::TestEngine t;
  openMenu(t);
  Button* open = t->activeScene().find("Settings")->get<Button>();
  Settings* settings = t->activeScene().findComponent<Settings>();
  bench::SoftwareCanvas canvas;
  if (panel == Panel::Open) {
    open->click();
    t.seconds(1.0);
  }
  for (auto _ : state) {
    // Open, and close once fully open: the panel is always on its way in or out.
    if (animate && settings) {
      if (settings->isSetting && settings->closingClock() == 0.0f) settings->ExitSettings();
      if (!t->activeScene().find("SettingsPanel")->activeSelf()) open->click();
    }
    t->frame(1.0f / 60.0f);
    canvas.draw(*t);
  }
}

void BM_FrameMenuAtRestSoftware(benchmark::State& state) { run(state, Panel::Closed); }
void BM_FrameMenuSettingsOpenSoftware(benchmark::State& state) { run(state, Panel::Open); }
void BM_FrameMenuSettingsAnimatingSoftware(benchmark::State& state) { run(state, Panel::Animating); }

BENCHMARK(BM_FrameMenuAtRestSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMenuSettingsOpenSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMenuSettingsAnimatingSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx
