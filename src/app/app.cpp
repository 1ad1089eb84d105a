#include "app/app.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/autopilot.hpp"
#include "app/background_priority.hpp"
#include "app/identity.hpp"
#include "app/png_file.hpp"
#include "app/screen_layout.hpp"
#include "app/sdl_device.hpp"
#include "app/session_bus.hpp"
#include "app/stop_signal.hpp"
#include "content/icon.hpp"
#include "core/first_run.hpp"
#include "content/sound/sounds.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/draw_order.hpp"
#include "engine/widgets/widgets.hpp"
#include "run/hero_controller.hpp"
#include "scenes/scene_list.hpp"
#include "services/ad_service_factory.hpp"
#include "services/notifications/local_notifications.hpp"
#include "services/reminder_banner.hpp"
#include "engine/store/store_file.hpp"
#include "replay/playback.hpp"
#include "replay/recorder.hpp"
#include "replay/replay_desk.hpp"
#include "replay/replay_table.hpp"
#include "replay/share_code.hpp"
#include "twoplayer/hero_controller.hpp"

#ifndef HX_FONT_PATH
#define HX_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace hx {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Ticks are capped at 60 per second: the hero turns a fixed angle per tick.
constexpr double kMinFrameSeconds = 1.0 / 60.0 - 0.0015;

}  // namespace

SdlVideo::SdlVideo() { ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
SdlVideo::~SdlVideo() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string fontPath() {
  if (const char* env = std::getenv("HEXORBIT_FONT"); env && *env) return env;
  return HX_FONT_PATH;
}

App::App(AppOptions options) : options_(std::move(options)) {
  // Before any helper thread starts: it changes the environment.
  if (!options_.headless) keepSessionBusUnstarted();
  if (!loadInputScript()) return;
  // A second game on the store says so before it starts making any sound. Watching a run
  // never writes the store, so it holds no lock on it.
  if (options_.replayCode.empty() && !holdStore(storePath())) return;
  startSounds();
  if (!openStoresAndWindow()) return;
  makeServices();
  makeEngine();
  const int first = firstScene();
  if (first < 0) return;
  startEngine(first);
}

std::filesystem::path App::storePath() const {
  return options_.store ? *options_.store : defaultStorePath(kStoreFolder);
}

bool App::loadInputScript() {
  if (!options_.input) return true;
  std::string why;
  script_ = InputScript::load(*options_.input, why);
  if (script_ && options_.frames > 0 && !script_->fitsFrames(options_.frames, why)) script_.reset();
  if (script_) return true;
  error_ = why;
  badArguments_ = true;
  return false;
}

// Sounds are made on a helper while the window starts (openWindow), so that no scene's build waits for one.
void App::startSounds() {
  sounds_ = std::make_unique<SoundBank>();
#ifndef __EMSCRIPTEN__
  // Music is made off the game thread too, so a scene's first frame never waits for it.
  sounds_->setBackground(!options_.headless);
#endif
}

// The stores open on a helper while the window and its renderer start, the slowest steps before
// the first frame; the stores are the game thread's alone once they are handed over.
bool App::openStoresAndWindow() {
  const std::filesystem::path storePath = this->storePath();
  auto openStores = [this, &storePath] {
    if (!options_.replayCode.empty()) {
      // Watching a run touches nothing of the player's: its store is a sandbox.
      prefs_ = std::make_unique<Prefs>();
      reminders_ = std::make_unique<ReminderStore>();
      replays_ = std::make_unique<replay::ReplayTable>();
      return;
    }
    prefs_ = std::make_unique<Prefs>(storePath);
    // Reminders live beside the preferences, in a table of their own.
#ifdef __EMSCRIPTEN__
    // The browser's store holds its file locked for itself alone, so there the table goes in a
    // file of its own in the same kept folder (an empty file is an empty database).
    const std::filesystem::path reminderPath = storePath.parent_path() / "reminders.db";
    if (std::error_code ec; !std::filesystem::exists(reminderPath, ec)) std::ofstream{reminderPath};
    reminders_ = std::make_unique<ReminderStore>(reminderPath);
    // Recordings likewise.
    const std::filesystem::path replayPath = storePath.parent_path() / "replays.db";
    if (std::error_code ec; !std::filesystem::exists(replayPath, ec)) std::ofstream{replayPath};
    replays_ = std::make_unique<replay::ReplayTable>(replayPath);
#else
    reminders_ = std::make_unique<ReminderStore>(storePath);
    replays_ = std::make_unique<replay::ReplayTable>(storePath);
#endif
  };
#ifdef __EMSCRIPTEN__
  openStores();
#else
  std::thread opener(openStores);
#endif
  const bool windowOk = options_.headless || openWindow();
#ifndef __EMSCRIPTEN__
  opener.join();
#endif
  if (!windowOk) return false;
  if (!reminders_->warning().empty()) std::fprintf(stderr, "%s: %s\n", kProgramName.data(), reminders_->warning().c_str());
  if (!replays_->warning().empty()) std::fprintf(stderr, "%s: %s\n", kProgramName.data(), replays_->warning().c_str());
  return options_.replayCode.empty() || openReplay(storePath);
}

// The clock, ads, the device and reminders: stand-ins when headless, so a test never reaches the desktop.
void App::makeServices() {
  if (watched_)
    clock_ = std::make_unique<ManualClock>(SysTime{std::chrono::microseconds{watched_->startMicros}});
  else if (options_.clock)
    clock_ = std::make_unique<ManualClock>(*options_.clock);
  else if (options_.headless)
    clock_ = std::make_unique<ManualClock>(SystemClock{}.utcNow());
  else
    clock_ = std::make_unique<SystemClock>();
  // In a window the sound device opens after the first frame is shown.
  if (options_.headless) audio_ = Audio::open(false);
  ads_ = makeAdService(options_.headless);
  if (options_.headless)
    device_ = std::make_unique<NullDevice>();
  else
    device_ = std::make_unique<SdlDevice>();
  // Headless runs keep to the in-game banner: a test must not reach the desktop.
  if (!options_.headless) notifier_ = makeSystemNotifier(kProgramName);
  notifications_ = std::make_unique<LocalNotifications>(*reminders_, notifier_.get());
}

void App::makeEngine() {
  Platform platform;
  platform.prefs = prefs_.get();
  platform.clock = clock_.get();
  platform.audio = audio_.get();
  platform.sounds = sounds_.get();
  platform.ads = ads_.get();
  platform.device = device_.get();
  platform.notifications = notifications_.get();
  platform.name = std::string(kProgramName);
  const std::uint64_t seed = options_.seed.value_or(
      options_.headless ? 1u : static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));
  engine_ = std::make_unique<Engine>(platform, seed);
  engine_->view = view_;
  registerScenes(*engine_);
  ReminderBanner::ensure(*engine_);
}

int App::firstScene() {
  if (!options_.scene) return kFirstScene;
  int first = engine_->sceneIndex(*options_.scene);
  if (first < 0) {
    char* end = nullptr;
    const long index = std::strtol(options_.scene->c_str(), &end, 10);
    if (end && *end == '\0' && index >= 0 && index < engine_->sceneCount()) first = static_cast<int>(index);
  }
  if (first < 0) {
    error_ = "no scene '" + *options_.scene + "' (indexes 0 to " + std::to_string(engine_->sceneCount() - 1) +
             ", or a name such as Menu)";
    badArguments_ = true;
  }
  return first;
}

void App::startEngine(int first) {
  if (!options_.headless) device_->keepScreenOn(true);
  if (options_.autoplay) {
    GameObject& pilot = engine_->persistentScene().create("Autopilot");
    pilot.add<Autopilot>();
  }
  if (script_) {
    engine_->onInput = [this] { script_->apply(*engine_, frameNumber_); };
  }
  firstRun::writeMissing(*prefs_);  // before any scene reads, spends or saves a balance
  if (watched_) {
    playback_ = std::make_unique<replay::Playback>(*engine_, *watched_);
    if (!playback_->open()) {
      error_ = "the recording's scene \"" + watched_->scene + "\" is not in this game";
      return;
    }
  } else {
    recorder_ = std::make_unique<replay::Recorder>(*engine_, [this](replay::Recording&& r) {
      replays_->add(r, clock_->utcNow());
      if (auto* desk = replay::ReplayDesk::of(*engine_)) desk->noteDaily(r);
    });
    // The screens reach the recordings through the desk in the kept scene.
    auto& desk = engine_->persistentScene().create("Replays").add<replay::ReplayDesk>();
    desk.recorder = recorder_.get();
    desk.table = replays_.get();
    engine_->openScene(first);
  }
  lastTick_ = SDL_GetPerformanceCounter();
}

// One game per store: two would each spend from the balance they read, and pay twice.
bool App::holdStore([[maybe_unused]] const std::filesystem::path& store) {
#ifndef __EMSCRIPTEN__  // the page keeps a second tab from starting instead
  if (const auto dir = store.parent_path(); !dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);  // the first start makes the folder here
  }
  StoreLock::Outcome outcome{};
  storeLock_ = StoreLock::take(store, outcome);
  if (outcome == StoreLock::Outcome::Held) {
    error_ = "another game is running on " + store.string() + "; only one game at a time can use a store";
    storeHeld_ = true;
    return false;
  }
#endif
  return true;
}

void App::startAfterFirstFrame() {
  audio_ = Audio::open(true);
  engine_->setAudio(audio_.get());
  gamepads_ = std::make_unique<Gamepads>();
}

bool App::openWindow() {
  video_ = std::make_unique<SdlVideo>();
  if (!video_->ok()) {
    error_ = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
#ifndef __EMSCRIPTEN__
  // The effects are made while the window and its renderer start, on a helper that yields to
  // this thread; started before video, it slowed SDL's video start most (the clips the first
  // frame needs are still made long before it).
  startInBackground([this] { sounds_->makeAllSoon(); });
#endif
  // Touches are handled as touches; the mouse is a pointer of its own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  int w = 540, h = 960;
  SDL_DisplayMode mode;
  if (options_.windowWidth > 0) {
    w = options_.windowWidth;
    h = options_.windowHeight;
  } else if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 && mode.h < 1100) {
    h = mode.h * 85 / 100;
    w = h * 9 / 16;
  }
  window_.reset(SDL_CreateWindow("Hexorbit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // SDL_RENDER_VSYNC=0 turns vsync off, for measuring; SDL reads it when the renderer is made.
  vsync_ = SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, SDL_TRUE) == SDL_TRUE;
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    error_ = std::string("cannot draw: ") + SDL_GetError();
    return false;
  }
  // No logical size: that would clip drawing to the letterboxed column. The renderer scales
  // instead, and what lies beyond the column is drawn to the window's edges.
  painter_ = std::make_unique<Painter>(renderer_.get(), fontPath());
  painter_->setIconArt(&drawIcon);
  updateView();
  return true;
}

void App::setSafeArea(Insets windowUnits) {
  safeArea_ = windowUnits;
  updateView();
}

void App::updateView() {
  if (!renderer_ || !window_) return;
  int ow = 0, oh = 0, ww = 0, wh = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  const float kx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
  const float ky = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
  const Insets safe{safeArea_.left * kx, safeArea_.top * ky, safeArea_.right * kx, safeArea_.bottom * ky};
  const CanvasView view = fitCanvas({static_cast<float>(ow), static_cast<float>(oh)}, safe);
  const bool same = view.output == view_.output && view.origin == view_.origin && view.scale == view_.scale;
  if (same && painted_) return;
  view_ = view;
  painted_ = true;
  SDL_RenderSetScale(renderer_.get(), view_.scale, view_.scale);
  SDL_RenderSetViewport(renderer_.get(), nullptr);
  painter_->setView(view_);
  if (engine_) engine_->view = view_;
}

Vec2 App::canvasToWindow(Vec2 canvas) const {
  int ww = 0, wh = 0;
  if (window_) SDL_GetWindowSize(window_.get(), &ww, &wh);
  const Vec2 pixel = view_.toOutput(canvas);
  if (ww <= 0 || wh <= 0) return pixel;
  return {pixel.x * static_cast<float>(ww) / view_.output.x, pixel.y * static_cast<float>(wh) / view_.output.y};
}

Vec2 App::windowToCanvas(float x, float y) const {
  int ww = 0, wh = 0;
  if (window_) SDL_GetWindowSize(window_.get(), &ww, &wh);
  return view_.fromWindow({x, y}, {static_cast<float>(ww), static_cast<float>(wh)});
}

bool App::openReplay(const std::filesystem::path& storePath) {
  auto decoded = replay::fromCode(options_.replayCode);
  if (auto* e = std::get_if<replay::DecodeError>(&decoded)) {
    error_ = e->message;
    return false;
  }
  watched_ = std::make_unique<replay::Recording>(std::move(std::get<replay::Recording>(decoded)));
  // The player's language, volumes and looks; read only, and nothing else of theirs.
  StoreOpenSettings read;
  read.readOnly = true;
  read.wal = false;
  read.integrityCheck = false;
  StoreFile file;
  LoadedPrefs loaded;
  if (StoreFile::open(storePath, read, file).ok() && file.load(loaded).ok()) replay::copyLooks(loaded.values, *prefs_);
  replay::seedSandbox(*prefs_, *watched_);
  // Headless, the run plays to its end.
  if (options_.headless && options_.frames <= 0) options_.frames = watched_->frames;
  return true;
}

App::~App() {
  // A run in progress is kept as it stands.
  if (recorder_) recorder_->finish();
  recorder_.reset();
  playback_.reset();
  // The store writes everything out before anything else goes.
  if (prefs_) prefs_->flushNow();
  engine_.reset();
  softPainter_.reset();
  painter_.reset();
  softRenderer_.reset();
  surface_.reset();
  renderer_.reset();
  window_.reset();
}

void App::handleEvent(const SDL_Event& e) {
  Input& in = engine_->input();
  if (gamepads_ && gamepads_->handle(e, in)) return;
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        in.pointerDown(Input::kMouse, windowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) in.pointerUp(Input::kMouse);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK) != 0)
        in.pointerMove(Input::kMouse, windowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEWHEEL:
      in.wheel(e.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Fingers come as fractions of the window.
      const Vec2 at = view_.toCanvas({e.tfinger.x * view_.output.x, e.tfinger.y * view_.output.y});
      const auto id = static_cast<std::int64_t>(e.tfinger.fingerId) ^ (static_cast<std::int64_t>(e.tfinger.touchId) << 40);
      if (e.type == SDL_FINGERDOWN)
        in.pointerDown(id, at);
      else if (e.type == SDL_FINGERMOTION)
        in.pointerMove(id, at);
      else
        in.pointerUp(id);
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F3) {
        if (e.key.repeat == 0) overlay_.toggle();
        break;
      }
      if (e.key.repeat == 0) in.keyDown(e.key.keysym.sym);
      break;
    case SDL_KEYUP:
      in.keyUp(e.key.keysym.sym);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_->setFocus(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_->setFocus(true);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateView();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      engine_->setFocus(false);
      prefs_->flushNow();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      engine_->setFocus(true);
      break;
    case SDL_APP_TERMINATING:
      prefs_->flushNow();
      break;
    default:
      break;
  }
}

void App::render(SDL_Renderer* renderer) {
  Painter& painter = renderer == renderer_.get() ? *painter_ : *softPainter_;
  const Color clear = engine_->clearColor;
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  if (!warmed_) {
    // The first frame's letters go up before anything is drawn.
    warmed_ = true;
    painter.setMeasuring(true);
    drawScenes(*engine_, painter);
    painter.setMeasuring(false);
  }
  SDL_SetRenderDrawColor(renderer, channel(clear.r), channel(clear.g), channel(clear.b), 255);
  SDL_RenderClear(renderer);
  // One send a frame, at the present: each send wakes every thread of a software rasteriser, and
  // sending the clear and backdrop ahead cost more processor time than its overlap saved.
  drawScenes(*engine_, painter);
  if (const std::string warning = prefs_->warning(); !warning.empty()) {
    painter.fillRoundRect({0.0f, 930.0f}, {530.0f, 26.0f}, 10.0f, Color{0.4f, 0.05f, 0.1f, 0.85f});
    painter.text(warning, {0.0f, 930.0f}, 26.0f, Color{1.0f, 0.9f, 0.9f, 1.0f});
    painter.flush();
  }
}

bool App::frame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
  if (!running_) return false;
  const Uint64 now = SDL_GetPerformanceCounter();
  const double elapsed = static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
  if (elapsed < kMinFrameSeconds) return true;
  lastTick_ = now;
  // Fixed 1/60 s frames, so that every run repeats from its recording: a late display catches up
  // with a few more frames and lets the rest go; an early one borrows a little of the next.
  unsimulated_ = std::clamp(unsimulated_ + elapsed, -static_cast<double>(kHeadlessFrame), 0.25);
  int due = 0;
  while (unsimulated_ >= kMinFrameSeconds && due < 4) {
    unsimulated_ -= kHeadlessFrame;
    ++due;
  }
  if (due == 4) unsimulated_ = std::min(unsimulated_, 0.0);
  if (due == 0) return true;
  // The frames caught up are simulated only; the last one is also drawn.
  for (int i = 1; i < due; ++i) {
    ++frameNumber_;
    engine_->frame(kHeadlessFrame);
  }
  ++frameNumber_;
  step(kHeadlessFrame);
  if (playback_ && playback_->frame() >= watched_->frames + 120) running_ = false;
  return running_;
}

bool App::step(float seconds, const std::string* screenshot) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  auto ms = [freq](Uint64 a, Uint64 b) { return static_cast<double>(b - a) * 1000.0 / freq; };
  const Uint64 t0 = SDL_GetPerformanceCounter();
  updateView();
  engine_->frame(seconds);
  const Uint64 t1 = SDL_GetPerformanceCounter();
  if (!renderer_) return screenshot == nullptr;
  const Painter::Stats before = painter_->stats();
  render(renderer_.get());
  const DrawWork work = drawnSince(before);
  overlay_.draw(*painter_, stats_);
  const bool saved = !screenshot || saveWindowShot(*screenshot);
  const Uint64 t2 = SDL_GetPerformanceCounter();
  SDL_RenderPresent(renderer_.get());
  const Uint64 t3 = SDL_GetPerformanceCounter();
  stats_.firstFrameShown(msSinceStart(), epochMs());
  if (!audio_) startAfterFirstFrame();
  stats_.add(ms(t0, t1), ms(t1, t2), ms(t2, t3), processCpuMs(), work);
  overlay_.add(ms(t0, t1), ms(t1, t2), ms(t2, t3), work);
  return saved;
}

DrawWork App::drawnSince(const Painter::Stats& before) const {
  const Painter::Stats& now = painter_->stats();
  const double screen = std::max(1.0, static_cast<double>(view_.output.x) * static_cast<double>(view_.output.y));
  return {static_cast<double>(now.triangles - before.triangles), (now.opaquePixels - before.opaquePixels) / screen,
          (now.blendedPixels - before.blendedPixels) / screen, (now.texturedPixels - before.texturedPixels) / screen};
}

int App::run() {
  if (options_.headless) return runHeadless();
  const int code = options_.frames > 0 ? runFrames() : 0;
  if (options_.frames <= 0) {
    while (frame()) {
      const Uint64 now = SDL_GetPerformanceCounter();
      const double since = static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
      if (since < kMinFrameSeconds - 0.002) SDL_Delay(1);
    }
  }
  if (options_.stats) printStats();
  return code;
}

// A counted run in the window: fixed steps as headless, so it replays; paced at 60 a second
// unless vsync is off, when frames follow each other as fast as they can for measuring.
int App::runFrames() {
  int code = 0;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 next = SDL_GetPerformanceCounter();
  for (frameNumber_ = 1; frameNumber_ <= options_.frames && running_; ++frameNumber_) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    const std::string* shot = nullptr;
    for (const auto& s : options_.screenshots)
      if (s.frame == frameNumber_) shot = &s.file.native();
    if (!step(kHeadlessFrame, shot)) code = 1;
    if (vsync_) {
      next += static_cast<Uint64>(freq * kHeadlessFrame);
      const Uint64 now = SDL_GetPerformanceCounter();
      if (next > now) SDL_Delay(static_cast<Uint32>(static_cast<double>(next - now) * 1000.0 / freq));
      else next = now;
    }
  }
  frameNumber_ = std::min(frameNumber_, options_.frames);
  return code;
}

bool App::saveWindowShot([[maybe_unused]] const std::string& file) {
#ifdef __EMSCRIPTEN__
  return false;
#else
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) return false;
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // Read before presenting: the back buffer is undefined after it.
  std::string why;
  if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    why = SDL_GetError();
  } else if (savePngFile(shot.get(), file, why)) {
    return true;
  }
  std::fprintf(stderr, "hexorbit: cannot save %s: %s\n", file.c_str(), why.c_str());
  return false;
#endif
}

void App::printStats() {
  SDL_RendererInfo info{};
  std::string name = "none";
  bool vsync = false;
  if (renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
    name = info.name ? info.name : "?";
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  std::fputs(stats_.report(peakRssMb(), vsync, name, processCpuMs()).c_str(), stdout);
  // How often the letters and masks had to start over: each time, the next frames make them again.
  if (painter_) std::printf("atlas_resets=%lld\n", painter_->stats().atlasResets);
  std::fflush(stdout);
}

bool App::ensureSoftwareRenderer() {
  if (softRenderer_) return true;
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface_) return false;
  softRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!softRenderer_) return false;
  softPainter_ = std::make_unique<Painter>(softRenderer_.get(), fontPath());
  softPainter_->setSurface(surface_.get());
  softPainter_->setIconArt(&drawIcon);
  return true;
}

bool App::drawOffscreen() {
  if (!ensureSoftwareRenderer()) {
    std::fprintf(stderr, "hexorbit: cannot draw off screen: %s\n", SDL_GetError());
    return false;
  }
  render(softRenderer_.get());
  SDL_RenderPresent(softRenderer_.get());
  return true;
}

bool App::saveScreenshot([[maybe_unused]] const std::string& file) {
  if (!drawOffscreen()) return false;
#ifdef __EMSCRIPTEN__
  return false;
#else
  if (std::string why; !savePngFile(surface_.get(), file, why)) {
    std::fprintf(stderr, "hexorbit: cannot save %s: %s\n", file.c_str(), why.c_str());
    return false;
  }
  return true;
#endif
}

void App::printList() {
  Scene& s = engine_->activeScene();
  std::printf("%d %s\n", s.index(), s.name().c_str());
  for (Component* c : drawList(*engine_)) {
    auto* b = dynamic_cast<Button*>(c);
    if (!b) continue;
    std::printf("%s%s\n", b->object().name().c_str(), b->interactable ? "" : " (not interactable)");
  }
  std::fflush(stdout);
}

std::vector<std::string> App::screenTexts() {
  std::vector<std::string> out;
  for (Component* c : drawList(*engine_)) {
    const auto* w = dynamic_cast<Widget*>(c);
    if (!w || w->alpha <= 0.0f) continue;
    const std::string* text = nullptr;
    if (const auto* l = dynamic_cast<const Label*>(w)) text = &l->text;
    if (const auto* b = dynamic_cast<const Button*>(w)) text = &b->caption;
    if (text && !text->empty()) out.push_back(*text);
  }
  return out;
}

void App::printTexts() {
  for (const std::string& t : screenTexts()) std::printf("%s\n", t.c_str());
  std::fflush(stdout);
}

int App::runHeadless() {
  // A frame that is never drawn would otherwise pass silently as a missing picture.
  for (const auto& shot : options_.screenshots) {
    if (shot.frame > options_.frames) {
      std::fprintf(stderr, "hexorbit: cannot save %s: frame %lld is past --frames %lld\n", shot.file.string().c_str(),
                   static_cast<long long>(shot.frame), static_cast<long long>(options_.frames));
      return 1;
    }
  }
  int code = 0;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  catchStopSignals();
  for (frameNumber_ = 1; frameNumber_ <= options_.frames; ++frameNumber_) {
    if (stopAsked()) {
      // Stopped from outside: what ran is kept and measured, as when a window is closed.
      frameNumber_ -= 1;
      if (options_.stats) printStats();
      return code;
    }
    const Uint64 t0 = SDL_GetPerformanceCounter();
    engine_->frame(kHeadlessFrame);
    stats_.add(static_cast<double>(SDL_GetPerformanceCounter() - t0) * 1000.0 / freq, 0.0, 0.0, processCpuMs());
    for (const auto& shot : options_.screenshots)
      if (shot.frame == frameNumber_ && !saveScreenshot(shot.file.string())) code = 1;
  }
  frameNumber_ = options_.frames;
  if (options_.list) printList();
  if (options_.texts) printTexts();
  if (options_.layout) {
    std::fputs(layoutLines(buttonLayout(*engine_)).c_str(), stdout);
    std::fflush(stdout);
  }
  if (options_.stats) printStats();
  return code;
}

std::string App::latestShareCode() const {
  const auto runs = replays_->all();
  if (runs.empty()) return {};
  auto decoded = replay::decode(runs.front().bytes);
  if (!std::holds_alternative<replay::Recording>(decoded)) return {};
  return replay::shareCode(std::get<replay::Recording>(decoded));
}

std::string App::debugValue(std::string_view name) {
  if (name == "scene") return engine_->activeScene().name();
  if (name == "frames") return std::to_string(frameNumber_);
  if (name == "heroAngle") {
    if (auto* p = engine_->activeScene().findComponent<DPlayer>())
      if (GameObject* body = p->playerr.get()) {
        const Vec2 at = body->worldPosition();
        return std::to_string(std::atan2(at.y, at.x) * 180.0 / 3.14159265358979);
      }
    return "";
  }
  if (name == "twoPlayerHeld") {
    // Hero 1's left and right, then hero 2's, as 1 (held) or 0.
    std::string held;
    for (const auto* p : engine_->activeScene().findComponents<DPlayer_2>()) {
      held += p->left ? '1' : '0';
      held += p->right ? '1' : '0';
    }
    return held;
  }
  return "";
}

}  // namespace hx
