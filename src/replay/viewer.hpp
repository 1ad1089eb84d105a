#pragma once
// Watches a recorded run: plays it on an engine of its own, over a sandbox store (nothing of the
// player's is touched), at one, two or four frames a frame, paused, or straight to its end.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/services.hpp"
#include "replay/playback.hpp"

namespace hx {
class Label;
class EngineView;
class Prefs;
}  // namespace hx

namespace hx::replay {

class ReplayViewer : public Component {
 public:
  // Adds the game's scenes to the engine the run plays on.
  std::function<void(Engine&)> registerScenes;
  Ref<EngineView> view;
  Ref<Label> status;
  std::string statusPattern;  // "x{} · SCORE {}"
  std::string endPattern;     // "END · SCORE {}"
  std::string pausedPattern;  // "PAUSED · SCORE {}"

  ReplayViewer();
  ~ReplayViewer() override;

  void onCreate() override;
  void tick() override;

  void PauseButton();
  void Speed1();
  void Speed2();
  void Speed4();
  void SkipToEnd();

  [[nodiscard]] bool playing() const noexcept { return play_ != nullptr; }
  [[nodiscard]] int speed() const noexcept { return speed_; }
  [[nodiscard]] std::uint32_t frame() const noexcept;

 private:
  void advance(std::uint32_t frames);
  void show();

  Recording run_;
  std::unique_ptr<Prefs> sandbox_;
  std::unique_ptr<ManualClock> clock_;
  NoAds ads_;
  NullDevice device_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Playback> play_;
  int speed_ = 1;
  bool paused_ = false;
  bool skipping_ = false;
};

}  // namespace hx::replay
