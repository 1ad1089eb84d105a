// The browser's driver: loads the player's stored progress from the browser, then
// runs one App frame per animation frame of the page.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/app.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/canvas.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/draw_order.hpp"
#include "engine/widgets/widgets.hpp"
#include "platform/web/page.hpp"
#include "replay/playback.hpp"
#include "scenes/scene_list.hpp"

namespace {

constexpr const char* kPersistDir = "/persist";
constexpr const char* kStoreFile = "/persist/prefs.db";

struct FrameStats {
  long long count = 0;
  double totalMs = 0.0;
  double maxMs = 0.0;
};

struct Driver {
  std::unique_ptr<hx::App> app;
  bool firstFrame = false;
  FrameStats stats;   // time spent in App::frame, for the page's read-out
  std::string reply;  // keeps the last test-hook answer alive for the page
};

// The browser calls back into C with no context of ours, so the page's one
// driver has to live here.
Driver& driver() {
  static Driver d;
  return d;
}

void stop() {
  emscripten_cancel_main_loop();
  driver().app.reset();  // flushes the store
  hx::web::syncPersistent();
}

void frame() {
  Driver& d = driver();
  if (!d.app) return;
  const double started = emscripten_get_now();
  const hx::web::SafeArea safe = hx::web::safeArea();
  d.app->setSafeArea({safe.left, safe.top, safe.right, safe.bottom});
  const bool more = d.app->frame();
  const double ms = emscripten_get_now() - started;
  ++d.stats.count;
  d.stats.totalMs += ms;
  d.stats.maxMs = std::max(d.stats.maxMs, ms);
  if (!more) {
    stop();
    hx::web::showNotice("The game has ended. Reload the page to play again.");
    return;
  }
  if (!d.firstFrame) {
    d.firstFrame = true;
    hx::web::firstFrameShown();
  }
}

void leavePage() {
  // The tab may never come back: everything changed goes to the browser now.
  if (hx::App* app = driver().app.get()) app->prefs().flushNow();
  hx::web::syncPersistent();
}

void start(bool persistent) {
  if (!persistent) hx::web::showNotice("This browser is not keeping your progress; it lasts until the page is closed.");
  hx::AppOptions options;
  options.store = kStoreFile;
  auto app = std::make_unique<hx::App>(std::move(options));
  if (!app->ok()) {
    hx::web::showNotice("The game could not start: " + app->error());
    return;
  }
  // Each commit of the store is copied to the browser's storage behind it.
  app->prefs().setAfterFlush([] { hx::web::syncPersistent(); });
  driver().app = std::move(app);
  hx::web::onPageLeave(&leavePage);
  // fps 0: the page's requestAnimationFrame paces the loop; the app caps its ticks.
  emscripten_set_main_loop(&frame, 0, 0);
}

const char* reply(std::string text) {
  Driver& d = driver();
  d.reply = std::move(text);
  return d.reply.c_str();
}

}  // namespace

// Test hook for the page (window.hexorbit in web/shell.html).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* hx_debug_value(const char* name) {
  hx::App* app = driver().app.get();
  return reply(app ? app->debugValue(name) : std::string());
}

// The buttons a finger could press now, front last: "name x y halfW halfH" per line
// (tab-separated),
// in canvas units from the centre, y up.
EMSCRIPTEN_KEEPALIVE const char* hx_buttons() {
  hx::App* app = driver().app.get();
  std::string out;
  if (app) {
    for (hx::Component* c : hx::drawList(app->engine())) {
      const auto* b = dynamic_cast<const hx::Button*>(c);
      if (!b || !b->interactable) continue;
      const hx::CanvasRect r = hx::rectOf(*b);
      out += b->object().name() + '\t' + std::to_string(r.center.x) + '\t' + std::to_string(r.center.y) + '\t' +
             std::to_string(r.half.x) + '\t' + std::to_string(r.half.y) + '\n';
    }
  }
  return reply(std::move(out));
}

// Where the 1080 x 1920 column lies on the canvas element: "x y width height" in CSS pixels.
EMSCRIPTEN_KEEPALIVE const char* hx_column() {
  hx::App* app = driver().app.get();
  if (!app) return reply({});
  const hx::Vec2 a = app->canvasToWindow({-hx::kCanvasWidth * 0.5f, hx::kCanvasHeight * 0.5f});
  const hx::Vec2 b = app->canvasToWindow({hx::kCanvasWidth * 0.5f, -hx::kCanvasHeight * 0.5f});
  return reply(std::to_string(a.x) + ' ' + std::to_string(a.y) + ' ' + std::to_string(b.x - a.x) + ' ' +
               std::to_string(b.y - a.y));
}

// The texts on screen, one a line.
EMSCRIPTEN_KEEPALIVE const char* hx_texts() {
  hx::App* app = driver().app.get();
  std::string out;
  if (app)
    for (const std::string& t : app->screenTexts()) out += t + '\n';
  return reply(std::move(out));
}

// "count totalMs maxMs" of the App::frame calls so far; resets them.
EMSCRIPTEN_KEEPALIVE const char* hx_frame_stats() {
  FrameStats& st = driver().stats;
  std::string out = std::to_string(st.count) + " " + std::to_string(st.totalMs) + " " + std::to_string(st.maxMs);
  st = {};
  return reply(std::move(out));
}

EMSCRIPTEN_KEEPALIVE const char* hx_pref_get(const char* key) {
  hx::App* app = driver().app.get();
  if (!app || !app->prefs().hasKey(key)) return reply({});
  const auto all = app->prefs().snapshot();
  const auto it = all.find(key);
  if (it == all.end()) return reply({});
  return reply(std::visit(
      [](const auto& v) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
          return v;
        else
          return std::to_string(v);
      },
      it->second));
}

EMSCRIPTEN_KEEPALIVE void hx_pref_set_int(const char* key, int value) {
  if (hx::App* app = driver().app.get()) app->prefs().setInt(key, value);
}

EMSCRIPTEN_KEEPALIVE void hx_pref_flush() {
  if (hx::App* app = driver().app.get()) app->prefs().flushNow();
}

// Schedules a reminder `seconds` from now on the game's channel, as its buttons do.
EMSCRIPTEN_KEEPALIVE void hx_remind(const char* title, const char* text, int seconds) {
  if (hx::App* app = driver().app.get()) {
    hx::Engine& e = app->engine();
    e.notifications().send({title, text, e.clock().utcNow() + std::chrono::seconds{seconds}}, "channel_id");
  }
}

// Plays a share code headless here, as `hexorbit replay verify` does: "ok LINE" or "fail LINE".
EMSCRIPTEN_KEEPALIVE const char* hx_replay_verify(const char* code) {
  const hx::replay::Verdict v = hx::replay::verifyCode(code, hx::registerScenes);
  return reply((v.kind == hx::replay::Verdict::Kind::Ok ? "ok " : "fail ") + v.line);
}

// The share code of the run kept last, or nothing.
EMSCRIPTEN_KEEPALIVE const char* hx_replay_latest() {
  hx::App* app = driver().app.get();
  return reply(app ? app->latestShareCode() : std::string());
}

}  // extern "C"

int main() {
  hx::web::keepSdlGlue();
  // The app creates its store in start(): only once the browser's copy is loaded.
  hx::web::mountPersistent(kPersistDir, &start);
  return 0;
}
