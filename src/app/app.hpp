#pragma once
// The program: window or headless surface, services, engine, and one frame at a time.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame_stats.hpp"
#include "app/gamepads.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/sdl_handles.hpp"
#include "app/stats_overlay.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/view.hpp"
#include "engine/store/store_lock.hpp"

namespace hx {

class Prefs;
class Clock;
class Audio;
class SoundBank;
class AdService;
class DeviceService;
class ReminderStore;
class SystemNotifier;
class LocalNotifications;
class Engine;
class Painter;
namespace replay {
class ReplayTable;
class Recorder;
class Playback;
struct Recording;
}  // namespace replay

class App {
 public:
  explicit App(AppOptions options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // False when start-up failed; `error()` says why.
  [[nodiscard]] bool ok() const noexcept { return error_.empty(); }
  [[nodiscard]] const std::string& error() const noexcept { return error_; }
  // The failure came from the command line (a bad --input or --scene), not from the machine.
  [[nodiscard]] bool badArguments() const noexcept { return badArguments_; }
  // Another game holds the store.
  [[nodiscard]] bool storeHeld() const noexcept { return storeHeld_; }

  // One frame of the windowed game: events, then simulation and drawing when a tick is due
  // (at most 60 per second). False once the player quits.
  bool frame();
  // Runs to the end: the window until closed, or the headless frames. Returns the exit code.
  int run();

  [[nodiscard]] Engine& engine() noexcept { return *engine_; }
  [[nodiscard]] Prefs& prefs() noexcept { return *prefs_; }
  // The texts on screen now, labels and captions, in drawing order (tests, the page's hook).
  [[nodiscard]] std::vector<std::string> screenTexts();
  // The share code of the run kept last, or empty.
  [[nodiscard]] std::string latestShareCode() const;
  // Small read-outs for test hooks: "scene", "heroAngle", "frames", "twoPlayerHeld".
  [[nodiscard]] std::string debugValue(std::string_view name);

  // Edges of the window the game keeps its controls clear of (a phone's notch and corners),
  // in window units; zero on a desktop.
  void setSafeArea(Insets windowUnits);
  // Where the canvas lies in the window now (the default view when headless).
  [[nodiscard]] const CanvasView& view() const noexcept { return view_; }
  // A canvas point in window units (origin top-left, y down).
  [[nodiscard]] Vec2 canvasToWindow(Vec2 canvas) const;

  // Draws the current state into the headless surface and saves it.
  bool saveScreenshot(const std::string& file);
  // Draws the current state into the headless surface only.
  bool drawOffscreen();

 private:
  // Takes the store for this game; false with `error_` set when another game holds it.
  bool holdStore(const std::filesystem::path& store);
  // Start-up, in order; a step that fails sets `error_` and returns false (or -1).
  bool loadInputScript();
  [[nodiscard]] std::filesystem::path storePath() const;
  void startSounds();
  bool openStoresAndWindow();
  void makeServices();
  void makeEngine();
  // The scene asked for on the command line, or the usual first one.
  int firstScene();
  void startEngine(int first);
  // Video, the window, its renderer and painter; false with `error_` set.
  bool openWindow();
  int runHeadless();
  int runFrames();
  // One tick, drawn and shown in the window, timed part by part.
  // False when a screenshot was asked for and could not be saved.
  bool step(float seconds, const std::string* screenshot = nullptr);
  // `replay play`: a sandbox store from the recording and the player's looks; false on error.
  bool openReplay(const std::filesystem::path& storePath);
  // What the window's painter gave the rasteriser since `before`.
  [[nodiscard]] DrawWork drawnSince(const Painter::Stats& before) const;
  bool saveWindowShot(const std::string& file);
  void printStats();
  void handleEvent(const SDL_Event& e);
  // Fits the canvas to the window's present size and safe area, for drawing and for taps.
  void updateView();
  [[nodiscard]] Vec2 windowToCanvas(float x, float y) const;
  void render(SDL_Renderer* renderer);
  void printList();
  void printTexts();
  bool ensureSoftwareRenderer();
  // What the first frame need not wait for: the sound device and the game controllers.
  void startAfterFirstFrame();

  AppOptions options_;
  std::string error_;
  bool badArguments_ = false;
  bool storeHeld_ = false;
  // Let go after the store's last write.
  StoreLock storeLock_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<SoundBank> sounds_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<DeviceService> device_;
  std::unique_ptr<ReminderStore> reminders_;
  std::unique_ptr<replay::ReplayTable> replays_;
  std::unique_ptr<SystemNotifier> notifier_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<Engine> engine_;
  std::optional<InputScript> script_;
  long long frameNumber_ = 0;
  // Every run is recorded; `replay play` instead plays one back.
  std::unique_ptr<replay::Recorder> recorder_;
  std::unique_ptr<replay::Recording> watched_;
  std::unique_ptr<replay::Playback> playback_;
  // Real time not yet simulated: the window's frames are fixed 1/60 s steps, as a replay needs.
  double unsimulated_ = 0.0;

  std::unique_ptr<SdlVideo> video_;
  WindowPtr window_;
  RendererPtr renderer_;
  SurfacePtr surface_;
  RendererPtr softRenderer_;
  // Painters hold textures of their renderer, so they are declared after it and go first.
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Painter> softPainter_;
  // Closed before the video subsystem goes.
  std::unique_ptr<Gamepads> gamepads_;
  Uint64 lastTick_ = 0;
  bool running_ = true;
  bool vsync_ = true;
  FrameStats stats_;
  StatsOverlay overlay_;
  Insets safeArea_;
  CanvasView view_;
  bool painted_ = false;  // the renderer has been given view_
  bool warmed_ = false;   // the first frame has made its letters before drawing
};

[[nodiscard]] std::string fontPath();

}  // namespace hx
