#pragma once
// Records every run as it is played: watches the engine's scene loads, frame phases and the
// buttons that input reaches, and hands each finished recording on.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "replay/recording.hpp"
#include "replay/run_probe.hpp"

namespace hx::replay {

// Whether a scene is a run, by its name: the runs are the ones a recording can repeat.
[[nodiscard]] bool isRunScene(std::string_view sceneName) noexcept;

class Recorder {
 public:
  using Finished = std::function<void(Recording&&)>;
  // Takes the engine's scene, phase and button hooks.
  Recorder(Engine& engine, Finished finished);
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder();

  // The next survival run is the day's challenge (seed from the date, UTC).
  void armDaily() noexcept { dailyArmed_ = true; }
  // Ends the run being recorded now (the program is closing).
  void finish();
  // The run being recorded as it would be kept if it ended now; none between runs.
  [[nodiscard]] std::optional<Recording> snapshot() const;
  [[nodiscard]] bool recording() const noexcept { return current_.has_value(); }
  // The run being recorded has ended (lost, or won), as far as the frames so far show.
  [[nodiscard]] bool runOver() const noexcept { return current_ && end_.frame > 0; }
  [[nodiscard]] const Recording* current() const noexcept { return current_ ? &*current_ : nullptr; }

 private:
  void start(int sceneIndex);
  // The recording as it stands: to the run's end, or to the frame before this one.
  [[nodiscard]] Recording closed(Recording r) const;
  void onPhase(FramePhase phase);
  void onButton(Button& button, ButtonAction action);
  std::uint16_t buttonIndex(Button& button);

  Engine& engine_;
  Finished finished_;
  std::optional<Recording> current_;
  RunProbe probe_;
  bool attached_ = false;
  // Where input reaches the buttons: the frame's input, and the kept scene's ticks (the
  // autopilot). Presses elsewhere are the run's own doing and repeat by themselves.
  enum class Window { None, Input, Kept } window_ = Window::None;
  std::uint32_t frame_ = 0;
  RunOutcome previous_{};    // at the end of the frame before this one
  RunOutcome last_{};        // at the end of this frame
  EndWatch end_;
  RunOutcome endOutcome_{};
  std::vector<std::pair<ObjectId, std::uint16_t>> known_;
  bool dailyArmed_ = false;
};

}  // namespace hx::replay
