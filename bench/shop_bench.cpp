// The hero shop: one drawn frame beside the busy survival run's, in the software renderer that
// headless screenshots use, and the per-step work of its eleven cards.
#include <benchmark/benchmark.h>

#include "software_canvas.hpp"

#include <SDL.h>

#include "app/app.hpp"
#include "busy_run.hpp"
#include "core/keys.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/scene_renderer.hpp"
#include "heroes/hero_buy_button.hpp"
#include "heroes/hero_card.hpp"
#include "heroes/hero_card_look.hpp"
#include "heroes/hero_choice.hpp"
#include "scenes/heroes/heroes_scene.hpp"

namespace hx {
namespace {

// Hero 3 chosen, hero 2 owned: a tick, an unlocked card and locked ones, as a player sees it.
void openHeroShop(test::TestEngine& t) {
  t.prefs.setInt(keys::almaz, 2500);
  t.prefs.setInt(keys::nrhero, 3);
  t.prefs.setInt(keys::lvlhero(2), 2);
  t.prefs.setInt(keys::lvlhero(3), 4);
  t.open(buildHeroesScene, "Heroes");
  t.seconds(1.0);
}

void drawFrames(benchmark::State& state, test::TestEngine& t) {
  bench::SoftwareCanvas canvas;
  Painter& painter = canvas.painter;
  for (auto _ : state) canvas.draw(*t);
  painter.flush();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(painter.stats().rows) / frames;
  state.counters["texts"] = static_cast<double>(painter.stats().texts) / frames;
}

void BM_FrameSurvivalSoftware(benchmark::State& state) {
  test::TestEngine t;
  bench::warmBusyRun(t);
  drawFrames(state, t);
}

void BM_FrameHeroShopSoftware(benchmark::State& state) {
  test::TestEngine t;
  openHeroShop(t);
  drawFrames(state, t);
}

// What the cards do each step: re-read their level keys, the balance, the language and the choice.
void BM_HeroCardsStep(benchmark::State& state) {
  test::TestEngine t;
  openHeroShop(t);
  Scene& s = t->activeScene();
  const auto cards = s.findComponents<ShopHeroall>();
  const auto buyers = s.findComponents<Shopbutthero>();
  const auto looks = s.findComponents<HeroCardLook>();
  ShopHero* shop = s.findComponent<ShopHero>();
  for (auto _ : state) {
    for (auto* c : cards) c->fixedStep();
    for (auto* b : buyers) b->fixedStep();
    for (auto* l : looks) l->tick();
    shop->fixedStep();
  }
  state.counters["cards"] = static_cast<double>(cards.size());
}

// The whole simulated frame of the hero shop (every component, no drawing).
void BM_HeroShopFrameSimulation(benchmark::State& state) {
  test::TestEngine t;
  openHeroShop(t);
  for (auto _ : state) t->frame(1.0f / 60.0f);
}

BENCHMARK(BM_FrameSurvivalSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameHeroShopSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeroCardsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeroShopFrameSimulation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hx
