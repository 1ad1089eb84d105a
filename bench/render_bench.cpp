// Drawing one frame of the busy survival run at 1080 x 1920, beside a frame that only clears, and
// the same frame in a 1920 x 1080 landscape window, whose bands beside the column are drawn too.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "app/app.hpp"
#include "busy_run.hpp"
#include "content/icon.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/view.hpp"
#include "scenes/menu/menu_scene.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

// Holds a surface or a window, whichever the renderer draws to. Members are destroyed in reverse
// order, so the renderer goes before its target; keep it declared last.
struct Target {
  SurfacePtr surface;
  WindowPtr window;
  RendererPtr renderer;
};

enum class Mode { Surface, SoftwareWindow, Accelerated, WideSurface };

// Reports failure only through a null renderer: each early return leaves it unset, and the caller
// checks nothing else.
Target makeTarget(Mode mode) {
  Target t;
  if (mode == Mode::SoftwareWindow || mode == Mode::Accelerated) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return t;
    t.window.reset(SDL_CreateWindow("bench", 0, 0, kCanvasWidth, kCanvasHeight, 0));
    if (!t.window) return t;
    // No vsync flag is passed, so unless SDL's vsync hint asks for it, presenting does not wait
    // for the display and the time measured is the drawing's.
    t.renderer.reset(SDL_CreateRenderer(t.window.get(), -1,
                                        mode == Mode::Accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE));
    if (t.renderer) SDL_RenderSetLogicalSize(t.renderer.get(), kCanvasWidth, kCanvasHeight);
  } else if (mode == Mode::WideSurface) {
    // Width and height are swapped on purpose: 1920 wide and 1080 high.
    t.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kCanvasHeight, kCanvasWidth, 32, SDL_PIXELFORMAT_ARGB8888));
    t.renderer.reset(SDL_CreateSoftwareRenderer(t.surface.get()));
  } else {
    t.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    t.renderer.reset(SDL_CreateSoftwareRenderer(t.surface.get()));
  }
  return t;
}

enum class Screen { Run, Menu };

// Simulates the chosen screen once, then redraws that same still scene in the timed loop, so no
// simulation is timed. The target is made first, so a missing display skips the case before any
// warm-up is paid for.
void drawBench(benchmark::State& state, Mode mode, bool clearOnly, Screen screen = Screen::Run) {
  Target target = makeTarget(mode);
  const bool accelerated = mode == Mode::Accelerated;
  if (!target.renderer) {
    state.SkipWithError("no renderer (a window needs a display, e.g. Xvfb)");
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target.renderer.get(), &info);
  // Shows which driver SDL really gave. The info starts zeroed, so a failed query gives "?".
  state.SetLabel(info.name ? info.name : "?");
  test::TestEngine t;
  if (screen == Screen::Menu) {
    t.open(buildMenuScene, "Menu");
    t.seconds(2.0);
  } else {
    bench::warmBusyRun(t);
  }
  Painter painter(target.renderer.get(), fontPath());
  painter.setSurface(target.surface.get());
  painter.setIconArt(&drawIcon);
  if (mode == Mode::WideSurface) {
    // Engine, renderer and painter must share one view, as App::updateView arranges for the real
    // window. No logical size is set here, since it would clip away the bands beside the column.
    t->view = fitCanvas({static_cast<float>(kCanvasHeight), static_cast<float>(kCanvasWidth)});
    SDL_RenderSetScale(target.renderer.get(), t->view.scale, t->view.scale);
    painter.setView(t->view);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(target.renderer.get(), 7, 5, 26, 255);
    SDL_RenderClear(target.renderer.get());
    // The clear-only cases still clear and present, so subtracting their time from the matching
    // draw case leaves the cost of the scene.
    if (!clearOnly) drawScenes(*t, painter);
    SDL_RenderPresent(target.renderer.get());
    if (accelerated) {
      // Wait for the frame to be finished, not just queued.
      Uint32 pixel = 0;
      SDL_Rect one{0, 0, 1, 1};
      // Reading back even one pixel makes SDL complete the queued work. The 4 is the row pitch,
      // one ARGB8888 pixel; the value read is not used.
      SDL_RenderReadPixels(target.renderer.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
  }
  // Flushed before the totals are read, so work still held by the painter is counted.
  painter.flush();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["vertices"] = static_cast<double>(painter.stats().vertices) / frames;
  state.counters["rows"] = static_cast<double>(painter.stats().rows) / frames;
  state.counters["batches"] = static_cast<double>(painter.stats().batches) / frames;
  state.counters["texts"] = static_cast<double>(painter.stats().texts) / frames;
  // A total for the whole run, unlike its neighbours, which are per frame.
  state.counters["atlasResets"] = static_cast<double>(painter.stats().atlasResets);
  // Share of the screen covered per frame (triangles only; clipped area counted too).
  constexpr double kScreen = static_cast<double>(kCanvasWidth) * kCanvasHeight;
  // Overlapping layers add up, so this can pass 1: 3,110,400 blended pixels a frame over 1080 x
  // 1920 = 2,073,600 gives 1.5. The wide surface has the same area, so its figures compare
  // directly.
  state.counters["blended"] = painter.stats().blendedPixels / frames / kScreen;
  state.counters["opaque"] = painter.stats().opaquePixels / frames / kScreen;
  state.counters["textured"] = painter.stats().texturedPixels / frames / kScreen;
}

// Off screen (headless screenshots), a software window, and the accelerated renderer.
void BM_ClearSurface(benchmark::State& s) { drawBench(s, Mode::Surface, true); }
void BM_DrawSurface(benchmark::State& s) { drawBench(s, Mode::Surface, false); }
void BM_ClearSoftware(benchmark::State& s) { drawBench(s, Mode::SoftwareWindow, true); }
void BM_DrawSoftware(benchmark::State& s) { drawBench(s, Mode::SoftwareWindow, false); }
void BM_DrawAccelerated(benchmark::State& s) { drawBench(s, Mode::Accelerated, false); }
void BM_ClearAccelerated(benchmark::State& s) { drawBench(s, Mode::Accelerated, true); }
void BM_DrawWideSurface(benchmark::State& s) { drawBench(s, Mode::WideSurface, false); }
void BM_DrawWideSurfaceMenu(benchmark::State& s) { drawBench(s, Mode::WideSurface, false, Screen::Menu); }
void BM_DrawAcceleratedMenu(benchmark::State& s) { drawBench(s, Mode::Accelerated, false, Screen::Menu); }
void BM_DrawSurfaceMenu(benchmark::State& s) { drawBench(s, Mode::Surface, false, Screen::Menu); }
BENCHMARK(BM_DrawAcceleratedMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawWideSurface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawWideSurfaceMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSurfaceMenu)->Unit(benchmark::kMillisecond);
// From here each clear case is registered just before its drawing twin, which keeps the pairs
// together in the results.
BENCHMARK(BM_ClearSurface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSurface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawAccelerated)->Unit(benchmark::kMillisecond);

// From nothing to the first frame of the start-up scene drawn.
void BM_StartupToFirstFrame(benchmark::State& state) {
  const test::TempDir dir;  // its own: a store holds one game at a time
  for (auto _ : state) {
    // The App dies at the end of each pass, so its shutdown and store flush are timed too, and the
    // store is free for the next pass. Only the first pass meets an empty folder.
    AppOptions o;
    o.headless = true;
    o.frames = 1;
    o.seed = 1;
    o.store = dir / "prefs.db";
    // App tries this as a scene name first, then as a number, which gives scene index 0.
    o.scene = std::string("0");
    App app(o);
    app.engine().frame(1.0f / 60.0f);
    // The first off-screen draw also creates the surface, renderer and painter and runs the
    // measuring pass, so those costs are included.
    app.drawOffscreen();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx
