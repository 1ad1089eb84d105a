#pragma once
// Plays a recording on an engine: the same scene, seed, time and settings, and its input
// given to the same buttons at the same frames. The engine's store must be one the replay may
// spoil (a sandbox): the run writes into it as it did when it was played.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "replay/recording.hpp"
#include "replay/run_probe.hpp"

namespace hx::replay {

// The keys a replay's sandbox takes from the player's own store: how it looks and sounds.
[[nodiscard]] std::span<const std::string_view> lookKeys() noexcept;
// Writes the recording's settings into a fresh sandbox store.
void seedSandbox(Prefs& sandbox, const Recording& r);
// Copies the player's look keys (lookKeys) from their values into a sandbox.
void copyLooks(const std::map<std::string, PrefValue, std::less<>>& mine, Prefs& sandbox);

class Playback {
 public:
  // Takes the engine's phase hook. The recording must outlive the playback.
  Playback(Engine& engine, const Recording& recording);
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
  ~Playback();

  // Opens the recorded scene with the recording's seed and time; false if there is no such scene.
  [[nodiscard]] bool open();
  // Frames played so far.
  [[nodiscard]] std::uint32_t frame() const noexcept { return frame_; }
  [[nodiscard]] bool done() const noexcept { return frame_ >= recording_.frames; }
  // The outcome at the last frame played, with the digest once the run has ended.
  [[nodiscard]] const RunOutcome& outcome() const noexcept { return outcome_; }
  [[nodiscard]] std::uint32_t endFrame() const noexcept { return end_.frame; }
  // Frame and name of the first recorded press whose button was not there to take it; 0 when none.
  [[nodiscard]] std::uint32_t missingAt() const noexcept { return missingAt_; }
  [[nodiscard]] const std::string& missingButton() const noexcept { return missingButton_; }

 private:
  void onPhase(FramePhase phase);
  void apply(bool late);

  Engine& engine_;
  const Recording& recording_;
  RunProbe probe_;
  bool attached_ = false;
  std::uint32_t frame_ = 0;
  std::size_t next_ = 0;  // next event to give
  RunOutcome outcome_{};
  EndWatch end_;
  std::uint32_t missingAt_ = 0;
  std::string missingButton_;
};

struct Verdict {
  enum class Kind { Ok, Unreadable, Damaged, Newer, Input, Score, Daily } kind = Kind::Ok;
  std::string line;  // what to tell the player
  RunOutcome outcome{};
  std::uint32_t frames = 0;
};

// Plays a recording headless, on an engine of its own over a sandbox store whose scenes
// `registerScenes` adds, and says whether it makes what it claims.
using SceneRegistrar = std::function<void(Engine&)>;
[[nodiscard]] Verdict verify(const Recording& r, const SceneRegistrar& registerScenes);
// The same from a share code's text.
[[nodiscard]] Verdict verifyCode(std::string_view code, const SceneRegistrar& registerScenes);
// One line for a recording: its mode, its date or seed, its score and its frames.
[[nodiscard]] std::string summary(const Recording& r, std::int32_t score);

}  // namespace hx::replay
