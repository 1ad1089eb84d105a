#pragma once
// The engine's own services (time, scenes, store) and the order of a frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/notifications.hpp"
#include "engine/platform/services.hpp"
#include "engine/render/view.hpp"

namespace hx {

class Prefs;
class Audio;
class ClipBank;
class Button;

// What a button did when input reached it.
enum class ButtonAction : std::uint8_t { Press, Release, Click };
// Points of a frame the program may watch: before its input reaches the buttons, before the
// fixed steps, before the kept scene's ticks, before the active scene's ticks, and before
// destroyed objects are swept.
enum class FramePhase : std::uint8_t { Input, Steps, Ticks, SceneTicks, End };

// Services the program hands to the engine; it owns them and outlives the engine.
struct Platform {
  Prefs* prefs = nullptr;
  Clock* clock = nullptr;
  Audio* audio = nullptr;
  const ClipBank* sounds = nullptr;
  AdService* ads = nullptr;
  DeviceService* device = nullptr;
  NotificationService* notifications = nullptr;  // none: reminders go nowhere
  // How the engine signs its messages.
  std::string name = "engine";
};

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
 public:
  Engine(Platform platform, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  [[nodiscard]] Time& time() noexcept { return time_; }
  [[nodiscard]] Random& random() noexcept { return random_; }
  [[nodiscard]] Prefs& prefs() const noexcept { return *platform_.prefs; }
  [[nodiscard]] Clock& clock() const noexcept { return *platform_.clock; }
  [[nodiscard]] Audio* audio() const noexcept { return platform_.audio; }
  // The program may open the sound device after the first frame is shown: looping sources
  // and the music start on it from then on, at the volumes they hold by then.
  void setAudio(Audio* audio) noexcept { platform_.audio = audio; }
  [[nodiscard]] const ClipBank* sounds() const noexcept { return platform_.sounds; }
  [[nodiscard]] AdService& ads() const noexcept { return *platform_.ads; }
  [[nodiscard]] DeviceService& device() const noexcept { return *platform_.device; }
  [[nodiscard]] NotificationService& notifications() noexcept {
    return platform_.notifications ? *platform_.notifications : noNotifications_;
  }
  [[nodiscard]] ObjectRegistry& objects() noexcept { return objects_; }
  [[nodiscard]] Input& input() noexcept { return input_; }
  // One count of tween ids for every scene, so a tween keeps its id when its object moves.
  [[nodiscard]] TweenId& tweenIds() noexcept { return tweenIds_; }

  // Scene list, by index and by name.
  void addScene(std::string name, SceneBuilder build);
  [[nodiscard]] int sceneCount() const noexcept { return static_cast<int>(scenes_.size()); }
  [[nodiscard]] int sceneIndex(std::string_view name) const noexcept;
  [[nodiscard]] const std::string& sceneName(int index) const { return scenes_.at(static_cast<std::size_t>(index)).name; }
  // Takes effect after the current frame. An unknown scene is reported and ignored.
  bool loadScene(int index);
  bool loadScene(std::string_view name);
  // Builds a scene at once (start-up and tests).
  void openScene(int index);
  [[nodiscard]] Scene& activeScene() noexcept { return *active_; }
  [[nodiscard]] Scene& persistentScene() noexcept { return *persistent_; }
  [[nodiscard]] bool loadPending() const noexcept { return pendingLoad_.has_value(); }

  // What the screen is cleared to before drawing; back to the default at every scene load.
  static constexpr Color kDefaultClear = Color{7.0f / 255.0f, 5.0f / 255.0f, 26.0f / 255.0f, 1.0f};
  Color clearColor = kDefaultClear;
  // What the window shows of the canvas; the program sets it as the window changes. Widgets
  // that bleed run on to its edges.
  CanvasView view;
  // Gain on fire-and-forget effects (the game's effects volume).
  float effectsVolume = 1.0f;

  // Hooks the program runs at each frame phase it owns.
  std::function<void()> onInput;
  std::function<void()> beforeSceneLoad;
  // With the scene's index, once the previous scene is gone and before the new one is built.
  std::function<void(int)> beforeSceneBuild;
  std::function<void(FramePhase)> onPhase;
  // A button acted on a press, a release or a click (recording runs).
  std::function<void(Button&, ButtonAction)> onButton;
  // Adds what every scene has (its music) after the scene's own builder.
  std::function<void(Scene&)> afterSceneBuild;

  // Tells every live component that the app lost or regained focus.
  void setFocus(bool hasFocus);

  // One frame of simulation: input, fixed steps and contacts, ticks, timers, destruction, load.
  void frame(float realSeconds);

 private:
  void forEachScene(const std::function<void(Scene&)>& fn);

  Platform platform_;
  NoNotifications noNotifications_;
  Time time_;
  Random random_;
  ObjectRegistry objects_;
  Input input_;
  TweenId tweenIds_ = 1;
  struct Entry {
    std::string name;
    SceneBuilder build;
  };
  std::vector<Entry> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::optional<int> pendingLoad_;
};

}  // namespace hx
